/*
 * Shows one board block and turns touches on it into input selections. A view comes from
 * CreateAndActive, gets its block through SetInfo, which wipes the traces of the block before, and
 * goes back through EnqueueCache. The effects work on separate nodes and tweens, so that a swap
 * move, a bounce and a fade can run together. LateUpdate applies the nudges and the fade, while a
 * bounce needs UpdateBounce to be called between StartBounce and EndBounce.
 */
#include "boardview/views/KXUIBlock.h"

#include <vector>

#include "boardview/views/KXUIBlockObjectBlocks.h"
#include "boardview/views/KXUIBlockObjectGimmicks.h"
#include "boardview/views/UIBlockPool.h"
#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "engine/ui/Animation.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UISprite.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/nodes/TransformUtil.h"
#include "foundation/resources/ResourceCache.h"
#include "ingame/input/IngameInputSelection.h"

namespace kx {
namespace {

// The direction is set to forward before the rewind, so the tween is not rewound while still set
// to run backward. The second PlayForward starts it from there.
void Restart(engine::ui::UITweener* tween) {
    if (tween != nullptr) {
        tween->PlayForward();
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void ResetLocal(const engine::Ref<engine::Node>& node) {
    if (engine::Node* reset = node.Get()) {
        TransformUtil::ResetLocal(&reset->GetTransform());
    }
}

// The sprites a block fade sets. A sprite whose alpha a tween of its own drives (the shimmer's sheen)
// keeps its alpha. Hidden objects are skipped while a fade runs; a reset reaches them too, so that an
// object faded out before it was hidden comes back opaque.
void CollectFadeSprites(engine::Node& node, bool activeOnly, std::vector<engine::ui::UISprite*>& sprites) {
    // An inactive node ends the walk here, so its whole subtree is left out, active children
    // included.
    if (activeOnly && !node.IsActiveSelf()) {
        return;
    }
    // A TweenAlpha shields the sprites on its own node alone; the children below are still
    // visited.
    if (node.GetComponent<engine::ui::TweenAlpha>() == nullptr) {
        for (std::size_t i = 0; i < node.GetComponentCount(); ++i) {
            if (auto* sprite = dynamic_cast<engine::ui::UISprite*>(node.GetComponentAt(i));
                sprite && sprite->IsAlive()) {
                sprites.push_back(sprite);
            }
        }
    }
    for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
        CollectFadeSprites(*node.GetChild(i), activeOnly, sprites);
    }
}

// Turns an upright bounce into a sideways one: {3, 8, 1} becomes {8, 3, 0}.
engine::Vec3 Swap(engine::Vec3 v) {
    return {v.y, v.x, 0};
}

}  // namespace

// A view from the pool is just made active; clearing it is left to SetInfo. A new one is also
// prepared with the stage's kinds, so that work falls at creation. The result is null when no view
// could be made.
KXUIBlock* KXUIBlock::CreateAndActive() {
    if (KXUIBlock* view = UIBlockPool::Take()) {
        view->SetActive(true);
        return view;
    }
    KXUIBlock* view = CreateInstance();
    if (view != nullptr) {
        view->objects_.Prepare(UIBlockPool::StageKinds());
    }
    return view;
}

// Gives null when the template cannot be loaded or its root has no KXUIBlock component.
KXUIBlock* KXUIBlock::CreateInstance() {
    const engine::Node* prototype = ResourceCache::Load<engine::Node>(TemplatePath);
    engine::Node* node = prototype != nullptr ? NodeUtil::Instantiate(prototype) : nullptr;
    KXUIBlock* view = node != nullptr ? node->GetComponent<KXUIBlock>() : nullptr;
    if (view != nullptr) {
        NodeUtil::SetActive(*node, true);
    }
    return view;
}

// The pool may hand the view out again through CreateAndActive, so the caller must stop using its
// pointer here.
void KXUIBlock::EnqueueCache() {
    UIBlockPool::Return(this);
}

void KXUIBlock::PlayVirtualPos(engine::Vec3 from, engine::Vec3 to, float delay, float duration) {
    virtualTweens_.PlayPosition(from, to, delay, duration);
}

void KXUIBlock::PlayVirtualScale(engine::Vec3 from, engine::Vec3 to, float delay, float duration) {
    virtualTweens_.PlayScale(from, to, delay, duration);
}

void KXUIBlock::Awake() {
    virtualTweens_.Make(m_VirtualPositionTransform.Get());
    // Creation: the visible node moves under the objects root, and new objects go under their parent.
    if (m_VisibleTransform && m_BlockObjectRootTransform) {
        TransformUtil::AttachChild(&m_BlockObjectRootTransform->GetTransform(),
                                   &m_VisibleTransform->GetTransform());
    }
    objects_.SetParent(m_BlockObjectParent.Get());
    // The handlers capture this view, so they must not run once it is gone. They are bound once
    // but serve each block the view later shows, because they read blockId_ and inputSelection_ at
    // the time of the event.
    if (engine::ui::BoxCollider* collider = m_DragCollider.Get()) {
        engine::ui::UIEventListener* listener = engine::ui::UIEventListener::Get(collider->GetNode());
        listener->onDragStart = [this](engine::Node&) { OnDragStartBlock(); };
        listener->onDragOver = [this](engine::Node&, engine::Node*) { OnDragOverBlock(); };
        listener->onClick = [this](engine::Node&) { OnClickEnter(); };
        listener->onDragEnd = [this](engine::Node&) { OnDragEndBlock(); };
    }
}

// Binds the view to a block. All block objects end up hidden, so the ones to show must be picked
// after this call, not before. `inputSelection` may be null: drag starts, drag-overs and clicks
// then select nothing.
void KXUIBlock::SetInfo(std::uint32_t blockId, IngameInputSelection* inputSelection) {
    blockId_ = blockId;
    inputSelection_ = inputSelection;
    objects_.HideAll();
    StopAnimation();
    ResetInfo();
    SetColliderEnable(true);
}

// Does nothing for null or for the parent it already has. The check looks at parent_, not at the
// tree, so the view must be moved through this method or the check goes stale.
void KXUIBlock::SetParent(engine::Node* parent) {
    if (parent == nullptr || parent_.Get() == parent) {
        return;
    }
    parent_ = parent;
    TransformUtil::AttachChild(&parent->GetTransform(), &GetNode().GetTransform());
}

void KXUIBlock::SetActive(bool active) {
    NodeUtil::SetActive(GetNode(), active);
}

bool KXUIBlock::IsActive() const {
    return GetNode().IsActiveSelf();
}

// Hides by moving the visible node to kHiddenPosition, not by switching it off, so the node stays
// active. The two bounce animations are disabled on hiding and are not enabled again on showing;
// StartBounce does that.
void KXUIBlock::SetVisible(bool visible) {
    if (engine::Node* node = m_VisibleTransform.Get()) {
        if (visible) {
            node->GetTransform().SetLocalPosition({});
        } else {
            if (engine::ui::Animation* anim = m_FakeBounceAnimHeightScale.Get()) {
                anim->SetEnabled(false);
            }
            if (engine::ui::Animation* anim = m_FakeBounceAnim.Get()) {
                anim->SetEnabled(false);
            }
            node->GetTransform().SetLocalPosition(kHiddenPosition);
        }
    }
    visible_ = visible;
}

// With the selection gone, a drag or click that arrives late selects nothing. The block id stays
// until the next SetInfo.
void KXUIBlock::Clear() {
    inputSelection_ = nullptr;
    StopAnimation();
}

// Puts the view back to a neutral state: full scale, tweens stopped, no bounce offset, opaque, no
// objects shown. An effect added to the view needs its undo here, or a reused view starts with the
// last block's leftovers.
void KXUIBlock::ResetInfo() {
    SetActiveBlockObjectRootObject(true);
    SetActiveRootObject(true);
    objects_.DeactiveGrayModes();
    SetScale(1.0f);
    StopScaleTween();
    virtualTweens_.Reset();
    EndBounce();
    CalcOffsetPosition(GimmickType::Normal);
    if (engine::ui::Animation* anim = m_FakeBounceAnimHeightScale.Get()) {
        anim->SetEnabled(false);
    }
    if (engine::ui::Animation* anim = m_FakeBounceAnim.Get()) {
        anim->SetEnabled(false);
    }
    ResetAlphaDirectInfo();
    ResetReserveSwapTransferRoot();
    objects_.HideAll();
}

void KXUIBlock::SetColliderEnable(bool enabled) {
    if (engine::ui::BoxCollider* collider = m_DragCollider.Get()) {
        collider->SetEnabled(enabled);
    }
}

void KXUIBlock::CalcOffsetPosition(GimmickType) {
    offset_ = {};
    if (engine::ui::UIWidget* widget = m_DragColliderWidget.Get()) {
        widget->SetDimensions(kColliderSize, kColliderSize);
        widget->SetDepth(kColliderDepth);
    }
}

void KXUIBlock::SetNormalBlockInfo(BlockType type) {
    if (auto* normal = objects_.GetObject<KXUIBlockObject_Normal>(BlockObjectType::Normal)) {
        normal->SetBlockInfo(type);
    }
}

// An object that cannot pulse fails the cast and is left alone, so callers need not know which
// kinds can.
void KXUIBlock::PlayObjectScaleTween(BlockObjectType kind) {
    if (auto* pulse = dynamic_cast<KXUIBlockObject_ScalePulse*>(objects_.GetObject(kind, false))) {
        pulse->PlayScaleTween();
    }
}

void KXUIBlock::StopObjectScaleTween(BlockObjectType kind) {
    if (auto* pulse = dynamic_cast<KXUIBlockObject_ScalePulse*>(objects_.GetObject(kind, false))) {
        pulse->StopScaleTween();
    }
}

// The class of the object found, not `kind` itself, decides how the points are set, and `level`
// reaches ice alone. An object of another class, or none, is left untouched.
void KXUIBlock::SetObjectHp(BlockObjectType kind, int hp, VezidErereBlockType level) {
    KXUIBlockObject* object = objects_.GetObject(kind, false);
    if (auto* brick = dynamic_cast<KXUIBlockObject_Brick*>(object)) {
        brick->SetHP(hp);
    } else if (auto* bubble = dynamic_cast<KXUIBlockObject_Bubble*>(object)) {
        bubble->SetHP(hp);
    } else if (auto* ice = dynamic_cast<KXUIBlockObject_Ice*>(object)) {
        ice->SetHP(hp, level);
    }
}

void KXUIBlock::SetObjectValue(BlockObjectType kind, int value) {
    if (auto* tower = objects_.GetObject<KXUIBlockObject_TransmissionTower>(kind)) {
        tower->SetValue(value);
    }
}

bool KXUIBlock::GetActiveRootObject() const {
    const engine::Node* root = m_RootObject.Get();
    return root != nullptr && root->IsActiveSelf();
}

void KXUIBlock::SetActiveRootObject(bool on) {
    if (engine::Node* root = m_RootObject.Get()) {
        NodeUtil::SetActive(*root, on);
    }
}

void KXUIBlock::SetActiveBlockObjectRootObject(bool on) {
    if (engine::Node* root = m_BlockObjectRootTransform.Get()) {
        NodeUtil::SetActive(*root, on);
    }
}

void KXUIBlock::StopAnimation() {
    objects_.StopAnimations();
    StopBounceAnimations();
}

void KXUIBlock::PlayAlphaShowDirect(float duration, const engine::ui::AnimationCurve& curve) {
    if (engine::ui::TweenAlpha* tween = m_twAlpha.Get()) {
        tween->duration = duration;
        tween->animationCurve = curve;
        tween->from = 0;
        tween->to = 1;
        tween->SetValue(0);
        Restart(tween);
        // Applied at once instead of waiting for LateUpdate, so the block is not seen opaque
        // before the fade begins.
        ApplyAlpha(0, true);
    }
}

// Nothing is applied to the sprites here, unlike in PlayAlphaShowDirect: the fade starts at 1, and
// LateUpdate hands on the lower values as they come.
void KXUIBlock::PlayAlphaHideDirect(float duration, const engine::ui::AnimationCurve& curve) {
    if (engine::ui::TweenAlpha* tween = m_twAlpha.Get()) {
        tween->duration = duration;
        tween->animationCurve = curve;
        tween->from = 1;
        tween->to = 0;
        tween->SetValue(1);
        Restart(tween);
    }
}

// The tween is stopped and set to 1 along with the sprites, so GetAlpha agrees with appliedAlpha_
// and LateUpdate has nothing to redo.
void KXUIBlock::ResetAlphaDirectInfo() {
    if (engine::ui::TweenAlpha* tween = m_twAlpha.Get()) {
        tween->SetEnabled(false);
        tween->SetValue(1);
    }
    ApplyAlpha(1, false);
}

float KXUIBlock::GetAlpha() const {
    const engine::ui::TweenAlpha* tween = m_twAlpha.Get();
    return tween != nullptr ? tween->GetValue() : 1.0f;
}

void KXUIBlock::LateUpdate() {
    // A nudge shows on the block while it plays.
    if (virtualTweens_.IsPositionPlaying()) {
        virtualTweens_.ApplyPosition();
    }
    if (virtualTweens_.IsScalePlaying()) {
        virtualTweens_.ApplyScale();
    }
    // Widget alpha does not reach children in the toolkit, so the fade is handed to the block's sprites.
    const float alpha = GetAlpha();
    // The walk over the nodes runs just when the alpha has changed, so a block that is not fading
    // costs one comparison.
    if (alpha != appliedAlpha_) {
        ApplyAlpha(alpha, true);
    }
}

void KXUIBlock::ApplyAlpha(float alpha, bool shownOnly) {
    appliedAlpha_ = alpha;
    if (engine::Node* objects = m_BlockObjectParent.Get()) {
        // Reused: a fade runs every frame for a while and must not allocate.
        fadeSprites_.clear();
        CollectFadeSprites(*objects, shownOnly, fadeSprites_);
        // The plain pointers are used in the same call that gathered them. They must not be read
        // later from fadeSprites_, as a sprite may have been destroyed by then.
        for (engine::ui::UISprite* sprite : fadeSprites_) {
            sprite->SetAlpha(alpha);
        }
    }
}

// Takes a world position and forces z to 0, so the depth of the target does not carry over to the
// block.
void KXUIBlock::SetTransferRootPosition(engine::Vec3 world) {
    if (engine::Node* root = m_TransferRoot.Get()) {
        root->GetTransform().SetPosition({world.x, world.y, 0});
    }
}

engine::Vec3 KXUIBlock::GetTransferRootPosition() const {
    const engine::Node* root = m_TransferRoot.Get();
    return root != nullptr ? root->GetTransform().GetPosition() : engine::Vec3{};
}

// Written to the bounce group and not to m_BounceParent, whose scale UpdateBounce overwrites.
void KXUIBlock::SetScale(float scale) {
    if (engine::Node* group = m_BounceGroup.Get()) {
        group->GetTransform().SetLocalScale({scale, scale, scale});
    }
}

void KXUIBlock::PlayScaleTween(float duration, float scale) {
    if (engine::ui::TweenScale* tween = m_twScale.Get()) {
        tween->duration = duration;
        // Starts from the scale reached so far, so a call in mid-tween does not jump: at 1.2 and
        // asked for 1, it runs from 1.2 to 1.
        tween->from = tween->GetValue();
        tween->to = {scale, scale, scale};
        Restart(tween);
    }
}

// Snaps to 1; disabling the tween alone would leave the scale where it had got to.
void KXUIBlock::StopScaleTween() {
    if (engine::ui::TweenScale* tween = m_twScale.Get()) {
        tween->SetEnabled(false);
        tween->SetValue({1, 1, 1});
    }
}

// `offset` counts from the block's rest place, and its z is dropped. The move starts at zero each
// time, and the root is brought back by ResetReserveSwapTransferRoot, not by the tween.
void KXUIBlock::PlayReserveSwapLocalPosition(float duration, engine::Vec3 offset) {
    if (engine::ui::TweenPosition* tween = m_twReserveSwapTransferRoot.Get()) {
        tween->duration = duration;
        tween->from = {};
        tween->to = {offset.x, offset.y, 0};
        Restart(tween);
    }
}

void KXUIBlock::ResetReserveSwapTransferRoot() {
    ResetLocal(m_ReserveSwapTransferRoot);
    if (engine::ui::TweenPosition* tween = m_twReserveSwapTransferRoot.Get()) {
        tween->SetEnabled(false);
    }
}

// Reads the tween's enabled flag, so ResetReserveSwapTransferRoot, which disables the tween, also
// ends the playing state.
bool KXUIBlock::IsReserveSwapPlaying() const {
    const engine::ui::TweenPosition* tween = m_twReserveSwapTransferRoot.Get();
    return tween != nullptr && tween->IsEnabled();
}

// UpdateBounce reads the position and scale of animated nodes, so the pose is cleared along with
// the animation; otherwise the last pose would linger after a stop.
void KXUIBlock::StopBounceAnimations() {
    for (engine::ui::Animation* anim : {m_FakeBounceAnimHeightScale.Get(), m_FakeBounceAnim.Get()}) {
        if (anim != nullptr) {
            anim->Stop();
            anim->SetEnabled(false);
            TransformUtil::ResetLocal(&anim->GetNode().GetTransform());
        }
    }
}

// A new bounce may begin while the last one still shows. What is left of the old offset goes into
// tweens that decay to zero, while the animations play from their start; UpdateBounce adds the
// two.
void KXUIBlock::StartBounce(float power, FulldownDirType side) {
    bouncePower_ = power;
    bounceSide_ = side;
    auto decay = [](engine::ui::TweenPosition* tween, engine::Node* node) {
        if (tween != nullptr && node != nullptr) {
            tween->from = node->GetTransform().GetLocalPosition();
            tween->to = {};
            Restart(tween);
        }
    };
    decay(m_twBounceParentVirtualHeightScalePos.Get(), m_BounceParentHeightScale.Get());
    decay(m_twBounceParentVirtualPos.Get(), m_BounceParent.Get());
    if (engine::ui::TweenScale* tween = m_twBounceParentVirtualScale.Get(); tween && m_BounceParent) {
        // Scale rests at 1, so the tween carries just the difference: a scale of 1.2 gives 0.2,
        // which decays to 0. With the animation at 1, UpdateBounce first writes 0.2 + 1 = 1.2.
        tween->from = m_BounceParent->GetTransform().GetLocalScale() - engine::Vec3{1, 1, 1};
        tween->to = {};
        Restart(tween);
    }
    // Stops and clears an animation still running from the last bounce before it is played again.
    StopBounceAnimations();
    for (engine::ui::Animation* anim : {m_FakeBounceAnimHeightScale.Get(), m_FakeBounceAnim.Get()}) {
        if (anim != nullptr) {
            anim->SetEnabled(true);
            anim->Play();
            // Sampled at once, so that an UpdateBounce in this same frame reads the first pose and
            // not the cleared one.
            anim->Sample();
        }
    }
}

// Adds the decaying rest of the last bounce to the pose of the current one and writes the sums to
// the two bounce parents. All six nodes must be there, or nothing moves. LateUpdate does not call
// this, so whoever runs the bounce must do it each frame.
void KXUIBlock::UpdateBounce() {
    engine::Node* heightNode = m_BounceParentHeightScale.Get();
    engine::Node* bounceNode = m_BounceParent.Get();
    if (heightNode == nullptr || bounceNode == nullptr || !m_FakeBounceAnimHeightScaleTransform ||
        !m_FakeBounceAnimTransform || !m_BounceParentVirtualHeightScalePosTransform ||
        !m_BounceParentVirtualPosAndScaleTransform) {
        return;
    }
    engine::Vec3 h = m_FakeBounceAnimHeightScaleTransform->GetTransform().GetLocalPosition();
    // Power scales the height alone: a pose of y = 10 at power 0.5 gives 5, while the second
    // animation's position and scale keep their size.
    h.y *= bouncePower_;
    const engine::Vec3 p = m_FakeBounceAnimTransform->GetTransform().GetLocalPosition();
    const engine::Vec3 s = m_FakeBounceAnimTransform->GetTransform().GetLocalScale();
    const engine::Vec3 hv = m_BounceParentVirtualHeightScalePosTransform->GetTransform().GetLocalPosition();
    const engine::Vec3 pv = m_BounceParentVirtualPosAndScaleTransform->GetTransform().GetLocalPosition();
    const engine::Vec3 sv = m_BounceParentVirtualPosAndScaleTransform->GetTransform().GetLocalScale();
    engine::Transform& height = heightNode->GetTransform();
    engine::Transform& bounce = bounceNode->GetTransform();
    // Top uses the poses as they are, Bottom takes the positions with the opposite sign, and Left
    // and Right also swap x and y to run sideways. The scale is added on each side, since a squash
    // has no sign to turn round.
    switch (bounceSide_) {
        case FulldownDirType::Top:
            height.SetLocalPosition(hv + h);
            bounce.SetLocalPosition(pv + p);
            bounce.SetLocalScale(sv + s);
            break;
        case FulldownDirType::Bottom:
            height.SetLocalPosition(hv - h);
            bounce.SetLocalPosition(pv - p);
            bounce.SetLocalScale(sv + s);
            break;
        case FulldownDirType::Left:
            // With no rest from an earlier bounce, a pose of {0, 10} becomes {0, -10} and then
            // {-10, 0}; Right gives {10, 0}.
            height.SetLocalPosition(Swap(hv - h));
            bounce.SetLocalPosition(Swap(pv - p));
            bounce.SetLocalScale(Swap(sv + s));
            break;
        case FulldownDirType::Right:
            height.SetLocalPosition(Swap(hv + h));
            bounce.SetLocalPosition(Swap(pv + p));
            bounce.SetLocalScale(Swap(sv + s));
            break;
    }
}

// Can be called with no bounce running, as ResetInfo does. The decay tweens are disabled before
// their own nodes are reset, so that they do not move those nodes again.
void KXUIBlock::EndBounce() {
    ResetLocal(m_BounceParentHeightScale);
    ResetLocal(m_BounceParent);
    StopBounceAnimations();
    // The list needs one pointer type, so the position tweens and the scale tween are cast to
    // their common base.
    for (engine::ui::UITweener* tween :
         {static_cast<engine::ui::UITweener*>(m_twBounceParentVirtualHeightScalePos.Get()),
          static_cast<engine::ui::UITweener*>(m_twBounceParentVirtualPos.Get()),
          static_cast<engine::ui::UITweener*>(m_twBounceParentVirtualScale.Get())}) {
        if (tween != nullptr) {
            tween->SetEnabled(false);
        }
    }
    ResetLocal(m_BounceParentVirtualHeightScalePosTransform);
    ResetLocal(m_BounceParentVirtualPosAndScaleTransform);
}

// A drag takes its source from the view it starts on and its target from a view it passes over;
// each view reports its own block id.
void KXUIBlock::OnDragStartBlock() {
    if (inputSelection_ != nullptr) {
        inputSelection_->SelectSwapSource(blockId_);
    }
}

void KXUIBlock::OnDragOverBlock() {
    if (inputSelection_ != nullptr) {
        inputSelection_->SelectSwapTarget(blockId_);
    }
}

void KXUIBlock::OnClickEnter() {
    if (inputSelection_ != nullptr) {
        inputSelection_->SelectBlock(blockId_);
    }
}

// The fields point into the node tree, so a cloned view must have them looked up in the map to
// reach its own parts. A new reference field needs a line here too, or it is left with what was
// copied.
void KXUIBlock::RemapReferences(const engine::CloneMap& map) {
    for (engine::Ref<engine::Node>* node :
         {&m_RootObject, &m_BlockObjectRootTransform, &m_VisibleTransform, &m_TransferRoot,
          &m_ReserveSwapTransferRoot, &m_BlockObjectParent, &m_BounceParent, &m_BounceParentHeightScale,
          &m_FakeBounceAnimHeightScaleTransform, &m_FakeBounceAnimTransform, &m_VirtualPositionTransform,
          &m_BounceParentVirtualHeightScalePosTransform, &m_BounceParentVirtualPosAndScaleTransform,
          &m_BounceGroup}) {
        *node = map.Remap(*node);
    }
    // These have types of their own and cannot join the list of node references above.
    m_twReserveSwapTransferRoot = map.Remap(m_twReserveSwapTransferRoot);
    m_twBounceParentVirtualHeightScalePos = map.Remap(m_twBounceParentVirtualHeightScalePos);
    m_twBounceParentVirtualPos = map.Remap(m_twBounceParentVirtualPos);
    m_twBounceParentVirtualScale = map.Remap(m_twBounceParentVirtualScale);
    m_FakeBounceAnimHeightScale = map.Remap(m_FakeBounceAnimHeightScale);
    m_FakeBounceAnim = map.Remap(m_FakeBounceAnim);
    m_DragCollider = map.Remap(m_DragCollider);
    m_DragColliderWidget = map.Remap(m_DragColliderWidget);
    m_twAlpha = map.Remap(m_twAlpha);
    m_twScale = map.Remap(m_twScale);
}

}  // namespace kx
