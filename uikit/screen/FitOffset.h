#pragma once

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

}  // namespace kx
