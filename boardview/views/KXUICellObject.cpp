/*
 * Makes one cell view from a template, brings it to a known starting state and passes requests for
 * type objects on to the list that holds them. Create comes first, then Initialize, which can run
 * again on a view that is being reused. The background sprite, the type objects and the slide
 * tween are handled separately, so one can be hidden or stopped without touching the others. The
 * moving-walk data is only stored here for others to read.
 */
#include "boardview/views/KXUICellObject.h"

#include "boardview/blocks/KXBlockPropertyData.h"
#include "boardview/views/BlockViewArt.h"
#include "boardview/views/UICellTypeObjectFactory.h"
#include "engine/CloneMap.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/nodes/TransformUtil.h"
#include "foundation/resources/ResourceCache.h"
#include "foundation/singleton/SingletonHelper.h"

namespace kx {

KXUICellObject* KXUICellObject::Create() {
    const engine::Node* prototype = ResourceCache::Load<engine::Node>(TemplatePath);
    engine::Node* node = prototype != nullptr ? NodeUtil::Instantiate(prototype) : nullptr;
    return node != nullptr ? node->GetComponent<KXUICellObject>() : nullptr;
}

bool KXUICellObject::Initialize(const std::string& atlasPath, const std::string& spriteName) {
    if (engine::ui::UISprite* sprite = m_Sprite.Get()) {
        sprite->atlas = BlockViewArt::Atlas(atlasPath);
        sprite->spriteName = spriteName;
        sprite->SetEnabled(true);
    }
    // Goes through the same choice as a direct Clear, so the type objects are either hidden or
    // dropped depending on the property flag.
    Clear();
    IsShow = false;
    // A reused view may still be sliding from an earlier StartTweenPosition, and a running tween
    // would keep overriding the position its next user sets.
    if (engine::ui::TweenPosition* tween = positionTween_.Get()) {
        tween->SetEnabled(false);
    }
    cellHp_ = 0;
    cellKind_ = CellKind::None;
    fulldownDir_ = FulldownDirType::Top;
    return true;
}

void KXUICellObject::Clear() {
    // While a restart sets the same board up again the objects are kept hidden for it.
    const KXBlockPropertyData* property = SingletonHelper<KXBlockPropertyData>::Instance();
    // Without a property object the full clear below runs. With the flag on, the early return
    // matters: falling through would drop the objects that were just hidden.
    if (property != nullptr && property->GetUIBlockObjectCache()) {
        typeObjects_.HideAll();
        return;
    }
    typeObjects_.Clear();
}

KXUICellTypeObject* KXUICellObject::ShowCellTypeObjectType(CellTypeObjectType kind) {
    // The dedicated parent is optional; without one the type object hangs directly under the
    // cell's node.
    engine::Node* parent = m_CellTypeObjectParent ? m_CellTypeObjectParent.Get() : &GetNode();
    return typeObjects_.Show(kind, *parent, &UICellTypeObjectFactory::Create);
}

void KXUICellObject::HideCellTypeObjectType(CellTypeObjectType kind) {
    typeObjects_.Hide(kind);
}

bool KXUICellObject::IsShowCellTypeObjectType(CellTypeObjectType kind) const {
    return typeObjects_.IsShown(kind);
}

void KXUICellObject::SetActiveHighDepth(bool on) {
    typeObjects_.SetActiveHighDepth(on);
}

void KXUICellObject::ReturnParentAll() {
    typeObjects_.ReturnHighDepthParts();
}

// Switches the whole node, including the type objects under it, whereas SetActiveSprite affects
// just the background picture.
void KXUICellObject::SetActive(bool active) {
    NodeUtil::SetActive(GetNode(), active);
}

void KXUICellObject::SetActiveSprite(bool on) {
    if (engine::ui::UISprite* sprite = m_Sprite.Get()) {
        sprite->SetEnabled(on);
    }
}

void KXUICellObject::SetSpriteColor(engine::ui::Color colour) {
    if (engine::ui::UISprite* sprite = m_Sprite.Get()) {
        sprite->SetColor(colour);
    }
}

// Null and the current parent are both ignored, so this can be called repeatedly but cannot detach
// the cell.
void KXUICellObject::SetParent(engine::Node* parent) {
    if (parent != nullptr && GetNode().GetParent() != parent) {
        TransformUtil::AttachChildWithLayer(&parent->GetTransform(), &GetNode().GetTransform());
    }
}

void KXUICellObject::SetLocalPosition(engine::Vec3 position) {
    GetTransform().SetLocalPosition(position);
}

void KXUICellObject::InitMovingWalkType(MovingWalkType type, MovingWalkFarType end, BoardPoint previous,
                                        BoardPoint next) {
    movingWalk_ = type;
    movingWalkEnd_ = end;
    prevMovingWalk_ = previous;
    nextMovingWalk_ = next;
}

// The tween component is added on the first call and reused afterwards. Each setting is therefore
// written again on every call, or a second slide would run with values left from the first.
void KXUICellObject::StartTweenPosition(const engine::ui::AnimationCurve& curve, engine::Vec3 from,
                                        engine::Vec3 to, float duration) {
    engine::ui::TweenPosition* tween = positionTween_.Get();
    if (tween == nullptr) {
        tween = GetNode().AddComponent<engine::ui::TweenPosition>();
        positionTween_ = tween;
    }
    tween->animationCurve = curve;
    tween->duration = duration;
    tween->from = from;
    tween->to = to;
    tween->style = engine::ui::UITweener::Style::Once;
    tween->ignoreTimeScale = false;
    tween->PlayForward();
    // A reused tween may stand at the end of its last run, so it is rewound before the final play.
    // The direction is already forward at this point, which makes the beginning the `from` side.
    tween->ResetToBeginning();
    tween->PlayForward();
}

// Disables the tween without moving the cell to `to`, so an interrupted slide leaves it partway.
void KXUICellObject::StopTweenPosition() {
    if (engine::ui::TweenPosition* tween = positionTween_.Get()) {
        tween->SetEnabled(false);
    }
}

int KXUICellObject::GetTypeObjectCount() const {
    return typeObjects_.Count();
}

void KXUICellObject::RemapReferences(const engine::CloneMap& map) {
    m_Sprite = map.Remap(m_Sprite);
    m_CellTypeObjectParent = map.Remap(m_CellTypeObjectParent);
}

}  // namespace kx
