/*
 * Builds the plan from the build settings key by key, so one unreadable number falls back alone
 * and the other settings still apply.
 */
#include "platform/ads/AdNetworkFillPlan.h"

#include <charconv>

#include "engine/BuildSettings.h"

namespace kx {
namespace {

float SecondsOr(const std::string& key, float fallback) {
    const std::string text = engine::BuildSettings::Get(key);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Leftover characters or a negative value give the fallback: "2.5s" is refused, "0" is kept.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0) {
        return fallback;
    }
    return value;
}

}  // namespace

AdNetworkFillPlan AdNetworkFillPlan::FromBuildSettings() {
    AdNetworkFillPlan plan;
    // Only the exact text "false" turns fill off; "False" leaves it on.
    plan.Fill = engine::BuildSettings::Get(kFillKey, "true") != "false";
    plan.LoadDelaySec = SecondsOr(kLoadDelayKey, plan.LoadDelaySec);
    plan.ShowSec = SecondsOr(kShowKey, plan.ShowSec);
    plan.NoFillMessage = engine::BuildSettings::Get(kNoFillMessageKey, plan.NoFillMessage);
    return plan;
}

}  // namespace kx
