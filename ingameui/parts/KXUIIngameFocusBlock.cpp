/*
 * Shows the glow by activating the node, moving the position target and restarting the alpha
 * tween, and hides it by deactivating the node and stopping that tween.
 */
#include "ingameui/parts/KXUIIngameFocusBlock.h"

#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "foundation/nodes/NodeUtil.h"
#include "uikit/view/RestartTween.h"

namespace kx {

void KXUIIngameFocusBlock::PlayDirect(engine::Vec3 worldPosition) {
    SetActive(true);
    if (engine::Node* target = m_PositionTransform.Get()) {
        target->GetTransform().SetPosition(worldPosition);
    }
    if (engine::ui::TweenAlpha* tween = m_twSelectedBlockAlpha.Get()) {
        RestartTweenForward(*tween);
    }
}

void KXUIIngameFocusBlock::StopDirect() {
    SetActive(false);
    if (engine::ui::TweenAlpha* tween = m_twSelectedBlockAlpha.Get()) {
        tween->SetEnabled(false);
    }
}

void KXUIIngameFocusBlock::SetActive(bool active) {
    NodeUtil::SetActive(GetNode(), active);
}

// Both references go through the clone map so that a copy drives its own tween and node; a new Ref
// field needs a line here too.
void KXUIIngameFocusBlock::RemapReferences(const engine::CloneMap& map) {
    m_twSelectedBlockAlpha = map.Remap(m_twSelectedBlockAlpha);
    m_PositionTransform = map.Remap(m_PositionTransform);
}

}  // namespace kx
