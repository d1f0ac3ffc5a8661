#pragma once

#include <cstdint>

namespace kx {

// Small app-state values kept in the stored settings.
class AppStatePrefs {
public:
    static constexpr const char* kLastStageIdKey = "8AC0-FT45-468E-A7F7-9543";
    static constexpr const char* kAdsTimeKey = "EAC0-AT45-4651-37F1-1543";
    static constexpr const char* kDeveloperModeKey = "AAC0-ET45-468E-A7F7-9543";

    static int32_t GetLastStageId();
    static void SetLastStageId(int32_t level);
    static void ClearLastStageId();
    // 100-ns ticks of a UTC date-time; 0 when absent or not a number.
    static int64_t GetAdsTimeTicks();
    static void SetAdsTimeTicks(int64_t ticks);
    static void ClearAdsTime();
    static bool IsDeveloperMode();
    static void SetDeveloperMode(int32_t value);
    static void ClearDeveloperMode();
    static void ClearAll();
};

}  // namespace kx
