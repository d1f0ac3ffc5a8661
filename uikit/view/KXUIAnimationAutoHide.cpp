#include "uikit/view/KXUIAnimationAutoHide.h"

#include "foundation/nodes/NodeUtil.h"

namespace kx {

void KXUIAnimationAutoHide::OnEndAnimationEvent() {
    NodeUtil::SetActive(GetNode(), false);
}

void KXUIAnimationAutoHide::OnAnimationEvent(const engine::ui::AnimationEvent& event) {
    if (event.functionName == "OnEndAnimationEvent") {
        OnEndAnimationEvent();
    }
}

}  // namespace kx
