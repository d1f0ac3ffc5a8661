/*
 * Converts screen pixels into UI units by comparing the screen's aspect with the reference aspect:
 * one virtual side keeps its reference size and the other grows. Notch and banner pixels are
 * scaled by the virtual height over the reference screen height that InitNotch stores. The state
 * is static, and the banner's UI height is worked out when it is set, not when it is read.
 */
#include "uikit/screen/ScreenMetrics.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UIRoot.h"
#include "foundation/env/AppEnvironment.h"
#include "uikit/screen/UIRootAccess.h"

namespace kx {

namespace {

float ScreenWidth() {
    return static_cast<float>(engine::ui::UIRoot::GetScreenWidth());
}
// A screen without height counts as one pixel high, so no figure divides by zero.
float ScreenHeight() {
    return static_cast<float>(std::max(engine::ui::UIRoot::GetScreenHeight(), 1));
}
float ReferenceAspect() {
    return static_cast<float>(AppEnvironment::GetReferenceWidth()) /
           static_cast<float>(AppEnvironment::GetReferenceHeight());
}

}  // namespace

void ScreenMetrics::InitNotch() {
    // Only the first call counts until Reset, so the reference screen height stays fixed even if
    // the screen height changes later.
    if (initialized_) {
        return;
    }
    notchHeight_ = 0;
    referenceScreenHeight_ = engine::ui::UIRoot::GetScreenHeight();
    initialized_ = true;
}

float ScreenMetrics::GetReferenceScreenHeight() {
    // Before InitNotch, or when it stored a height below 1, the current screen height stands in.
    return referenceScreenHeight_ >= 1 ? static_cast<float>(referenceScreenHeight_) : ScreenHeight();
}

int32_t ScreenMetrics::GetVirtualHeight() {
    const float aspect = ScreenWidth() / ScreenHeight();
    // A screen narrower than the reference keeps the width and gains height: 1080 x 2400 has
    // aspect 0.45, so 720 / 0.45 gives 1600.
    if (ReferenceAspect() > aspect) {
        return static_cast<int32_t>(
            std::lround(static_cast<float>(AppEnvironment::GetReferenceWidth()) / aspect));
    }
    return AppEnvironment::GetReferenceHeight();
}

int32_t ScreenMetrics::GetVirtualWidth() {
    const float aspect = ScreenWidth() / ScreenHeight();
    // A wider screen keeps the height and gains width: 1536 x 2048 has aspect 0.75, so 0.75 * 1280
    // gives 960.
    if (aspect > ReferenceAspect()) {
        return static_cast<int32_t>(
            std::lround(aspect * static_cast<float>(AppEnvironment::GetReferenceHeight())));
    }
    return AppEnvironment::GetReferenceWidth();
}

int32_t ScreenMetrics::GetNotchHeightUI() {
    const float reference = GetReferenceScreenHeight();
    const int32_t virtualHeight = GetVirtualHeight();
    if (!HasNotch() || reference <= 0 || virtualHeight == 0) {
        return 0;
    }
    return static_cast<int32_t>(static_cast<float>(notchHeight_) / reference *
                                static_cast<float>(virtualHeight));
}

void ScreenMetrics::SetBannerHeight(float pixels) {
    if (pixels == bannerHeight_) {
        return;
    }
    bannerHeight_ = pixels;
    if (bannerHeight_ <= 0) {
        bannerHeightUI_ = 0;
        return;
    }
    const float reference = GetReferenceScreenHeight();
    if (reference <= 0) {
        return;
    }
    // With a UI root service, 150 pixels on a 1080 x 2400 screen become 150 * 1600 / 2400 = 100
    // units. Without one the banner stays in pixels, scaled only by any change of screen height
    // since InitNotch.
    const float scale = UIRootAccess::Exists() ? static_cast<float>(GetVirtualHeight()) / reference
                                               : ScreenHeight() / reference;
    bannerHeightUI_ = static_cast<int32_t>(bannerHeight_ * scale);
}

void ScreenMetrics::Reset() {
    initialized_ = false;
    notchHeight_ = 0;
    bannerHeight_ = 0;
    bannerHeightUI_ = 0;
    referenceScreenHeight_ = 0;
}

}  // namespace kx
