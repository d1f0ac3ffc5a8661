#pragma once

#include <string>

namespace kx {

// How the stand-in ad network behaves in a running game: like a network with fill by default, so
// rewarded ads reward and interstitials close by themselves; the build settings can turn fill off.
struct AdNetworkFillPlan {
    static constexpr const char* kFillKey = "AdNetworkFill";
    static constexpr const char* kLoadDelayKey = "AdNetworkLoadDelaySec";
    static constexpr const char* kShowKey = "AdNetworkShowSec";
    static constexpr const char* kNoFillMessageKey = "AdNetworkNoFillMessage";

    // Loads succeed; when false every full-screen load fails with `NoFillMessage`.
    bool Fill = true;
    float LoadDelaySec = 1.0f;
    // How long a shown full-screen ad stays on screen before it rewards (rewarded) and closes.
    float ShowSec = 3.0f;
    std::string NoFillMessage = "no fill";

    // Unreadable numbers keep the defaults.
    static AdNetworkFillPlan FromBuildSettings();
};

}  // namespace kx
