#pragma once

#include <cstdint>

namespace kx {

// The device screen in UI units against the 720 x 1280 reference. Main thread only. Only the boot scene
// (InitNotch) and the ad banner objects (SetBannerHeight) write to it.
class ScreenMetrics {
public:
    static void InitNotch();
    static float GetReferenceScreenHeight();
    static bool HasNotch() { return notchHeight_ != 0; }
    static int32_t GetNotchHeightUI();
    static int32_t GetVirtualHeight();
    static int32_t GetVirtualWidth();
    static int32_t GetUsableHeight() { return GetVirtualHeight() - GetNotchHeightUI(); }
    // The shown banner's height in screen pixels; 0 when it is gone.
    static void SetBannerHeight(float pixels);
    static int32_t GetBannerHeightUI() { return bannerHeightUI_; }

    static bool IsInitialized() { return initialized_; }
    static int32_t GetNotchHeight() { return notchHeight_; }
    static float GetBannerHeight() { return bannerHeight_; }
    // Back to the state at process start, for tests.
    static void Reset();

private:
    static inline bool initialized_ = false;
    // Nothing measures a display cut-out, so this stays 0.
    static inline int32_t notchHeight_ = 0;
    static inline float bannerHeight_ = 0;
    static inline int32_t bannerHeightUI_ = 0;
    static inline int32_t referenceScreenHeight_ = 0;
};

}  // namespace kx
