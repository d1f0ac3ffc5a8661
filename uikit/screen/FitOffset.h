#pragma once

#include "engine/Math.h"
#include "engine/Node.h"
#include "uikit/screen/ScreenMetrics.h"

namespace kx {

// How far a region resizer keeps its element clear of the notch and, when asked, the ad banner.
inline float FitOffset(bool adjustForNotch, bool includeBanner) {
    if (!adjustForNotch) {
        return 0;
    }
    float offset = static_cast<float>(ScreenMetrics::GetNotchHeightUI());
    if (includeBanner) {
        offset += static_cast<float>(ScreenMetrics::GetBannerHeightUI());
    }
    return offset;
}

// Puts a region resizer's offset node at its start position, shifted by half the fit offset: down for a
// list at the top of the screen, up for one at the bottom.
inline void PlaceOffsetNode(engine::Node* offsetNode, engine::Vec3 start, float shift, bool atTop) {
    if (!offsetNode) {
        return;
    }
    start.y += atTop ? -shift * 0.5f : shift * 0.5f;
    offsetNode->GetTransform().SetLocalPosition(start);
}

}  // namespace kx
