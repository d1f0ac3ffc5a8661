/*
 * Implements what the drawn parts of a block share: showing, clip playback, grey mode, sprite
 * depth and the top point of the main icon. The public methods do the common work, and several
 * then call an On hook where a subclass adds its own. The sprite, animation, light and depth
 * controller may be absent, in which case a call skips that step or returns zero. Initialzie and
 * ResetInfo leave an object in the same idle state, with its animation stopped, grey off and the
 * subclass reset last.
 */
#include "boardview/views/KXUIBlockObject.h"

#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UISprite.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/nodes/TransformUtil.h"
#include "uikit/depth/KXUIWidgetDepthController.h"
#include "uikit/view/SpriteGrayScale.h"
#include "uikit/view/UIGemVirtualLightController.h"

namespace kx {

void KXUIBlockObject::SetActive(bool active) {
    NodeUtil::SetActive(GetNode(), active);
}

bool KXUIBlockObject::IsActive() const {
    return GetNode().IsActiveSelf();
}

// A null parent leaves the object where it is; it does not detach it.
void KXUIBlockObject::SetParent(engine::Node* parent) {
    if (parent != nullptr) {
        TransformUtil::AttachChildWithLayer(&parent->GetTransform(), &GetNode().GetTransform());
    }
}

// A false from OnInitialize does not cut the work short: the object is still brought to its idle
// state, and the caller gets the result at the end.
bool KXUIBlockObject::Initialzie() {
    const bool result = OnInitialize();
    // Built after OnInitialize, so whatever that hook switches or sets up is in place when the
    // widgets are gathered.
    if (KXUIWidgetDepthController* depth = m_WidgetDepthController.Get()) {
        depth->CalcWidgetList();
    }
    StopAnim();
    DeactiveGrayMode();
    OnResetInfo();
    return result;
}

void KXUIBlockObject::ResetInfo() {
    StopAnim();
    DeactiveGrayMode();
    OnResetInfo();
}

namespace {

// The flashes that replay the shimmer sit beside the light.
UIGemVirtualLightController* ShimmerOf(UIGemVirtualLight& light) {
    return light.GetNode().GetComponent<UIGemVirtualLightController>();
}

}  // namespace

void KXUIBlockObject::ActiveGrayMode() {
    if (UIGemVirtualLight* light = m_VirtualLight.Get()) {
        light->Stop();
        // A grey block does not shimmer: the flash stops and goes back to its see-through start, so the
        // sheen neither flashes now nor stays white once the grey ends.
        if (UIGemVirtualLightController* shimmer = ShimmerOf(*light)) {
            shimmer->Stop();
        }
    }
    OnActiveGrayMode();
}

// Also called by Initialzie and ResetInfo on objects that were never grey, so OnDeactiveGrayMode
// must be harmless when there is nothing to undo. It also means that a reset starts the shimmer.
void KXUIBlockObject::DeactiveGrayMode() {
    if (UIGemVirtualLight* light = m_VirtualLight.Get()) {
        light->Play();
        if (UIGemVirtualLightController* shimmer = ShimmerOf(*light)) {
            shimmer->Play();
        }
    }
    OnDeactiveGrayMode();
}

// With stopFirst, an empty name is a plain stop, while an unknown clip stops and also calls
// OnResetAnimInfo. Without stopFirst, either one leaves the running clip alone.
void KXUIBlockObject::PlayAnimation(const std::string& clipName, float speed, bool stopFirst) {
    engine::ui::Animation* animation = m_Animation.Get();
    if (animation == nullptr) {
        return;
    }
    if (stopFirst) {
        animation->Stop();
        animation->SetEnabled(false);
    }
    if (clipName.empty()) {
        return;
    }
    engine::ui::AnimationState* state = animation->GetState(clipName);
    if (state == nullptr) {
        if (stopFirst) {
            OnResetAnimInfo();
        }
        return;
    }
    // The stop above and StopAnim both disable the component, so it has to be enabled again before
    // a clip can run.
    if (!animation->IsEnabled()) {
        animation->SetEnabled(true);
    }
    state->speed = speed;
    animation->Play(clipName);
    // Poses the nodes at once, so that no frame is drawn in the pose from before the clip.
    animation->Sample();
}

float KXUIBlockObject::GetAnimationLength(const std::string& clipName) const {
    const engine::ui::Animation* animation = m_Animation.Get();
    if (animation == nullptr) {
        return 0.0f;
    }
    const engine::ui::AnimationClip* clip = animation->GetClip(clipName);
    return clip != nullptr ? clip->length : 0.0f;
}

void KXUIBlockObject::StopAnim() {
    engine::ui::Animation* animation = m_Animation.Get();
    if (animation == nullptr) {
        return;
    }
    animation->Stop();
    animation->SetEnabled(false);
    // Stopping halfway leaves nodes where the clip had moved them, so the animated node and the
    // listed ones are put back by hand. PlayAnimation's stopFirst does not do this.
    TransformUtil::ResetLocal(&animation->GetNode().GetTransform());
    for (const engine::Ref<engine::Node>& node : m_AnimationTransformContainer) {
        if (engine::Node* moved = node.Get()) {
            TransformUtil::ResetLocal(&moved->GetTransform());
        }
    }
}

void KXUIBlockObject::ModSpriteDepth(int depth) {
    if (KXUIWidgetDepthController* controller = m_WidgetDepthController.Get()) {
        controller->ModDepth(depth);
    }
}

void KXUIBlockObject::SetAddDepth(int depth) {
    if (KXUIWidgetDepthController* controller = m_WidgetDepthController.Get()) {
        controller->SetAddDepth(depth);
    }
}

void KXUIBlockObject::ResetSpriteDepth() {
    if (KXUIWidgetDepthController* controller = m_WidgetDepthController.Get()) {
        controller->ResetDepth();
    }
}

engine::Vec3 KXUIBlockObject::GetMainIconWorldTopPos() const {
    const engine::ui::UISprite* sprite = m_MainIconSprite.Get();
    if (sprite == nullptr) {
        return {};
    }
    // The middle of the top edge: with x from 10 to 50 and a top of 80, the point is (30, 80) at
    // the sprite's own z.
    const engine::ui::Rect box = sprite->GetWorldCorners();
    return {(box.x0 + box.x1) * 0.5f, box.y1, sprite->GetTransform().GetPosition().z};
}

engine::Vec3 KXUIBlockObject::GetMainIconLocalTopPos() const {
    const engine::ui::UISprite* sprite = m_MainIconSprite.Get();
    if (sprite == nullptr) {
        return {};
    }
    // These corners are relative to the sprite, so its local position is added to express the
    // point in its parent's space. A sprite at (5, 20) with x from -30 to 30 and a top of 40 gives
    // (5, 60).
    const engine::ui::Rect box = sprite->GetLocalCorners();
    const engine::Vec3 at = sprite->GetTransform().GetLocalPosition();
    return {at.x + (box.x0 + box.x1) * 0.5f, at.y + box.y1, at.z};
}

void KXUIBlockObject::RemapReferences(const engine::CloneMap& map) {
    m_MainIconSprite = map.Remap(m_MainIconSprite);
    m_Animation = map.Remap(m_Animation);
    m_WidgetDepthController = map.Remap(m_WidgetDepthController);
    for (engine::Ref<engine::Node>& node : m_AnimationTransformContainer) {
        node = map.Remap(node);
    }
    m_VirtualLight = map.Remap(m_VirtualLight);
}

void KXUIBlockObject::SetGrayScale(engine::ui::UISprite* sprite, bool on) {
    if (sprite != nullptr) {
        SpriteGrayScale::Set(*sprite, on);
    }
}

}  // namespace kx
