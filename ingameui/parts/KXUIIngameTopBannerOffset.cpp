/*
 * Records the node's local position in Awake and re-places the node from it in Start and on every
 * Update.
 */
#include "ingameui/parts/KXUIIngameTopBannerOffset.h"

#include "engine/Node.h"
#include "uikit/screen/ScreenMetrics.h"

namespace kx {

void KXUIIngameTopBannerOffset::Awake() {
    rest_ = GetNode().GetTransform().GetLocalPosition();
}

void KXUIIngameTopBannerOffset::Place() {
    const float drop =
        static_cast<float>(ScreenMetrics::GetBannerHeightUI() + ScreenMetrics::GetNotchHeightUI());
    // Always measured from rest_, so repeated calls do not add up: rest y 300 with heights 50 and
    // 30 gives 220 each time.
    GetNode().GetTransform().SetLocalPosition({rest_.x, rest_.y - drop, rest_.z});
}

}  // namespace kx
