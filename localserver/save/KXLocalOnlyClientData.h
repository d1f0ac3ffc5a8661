/*
 * Keeps daily reward progress and the last login time; Reset assigns a fresh record, so the grade
 * type returns to -1.
 */
#pragma once

#include <cstdint>

namespace kx {

class KXLocalOnlyClientData {
public:
    int32_t TodayDailyRewardIdx = 0;
    bool DailyRewardAccepted = false;
    int64_t EndDailyRewardTimeSec = 0;
    int32_t DailyRewardAchieveBestBuildingRewardGradeType = -1;
    int64_t LastLoginGlobalUtcNowTimeSec = 0;

    void Reset() { *this = KXLocalOnlyClientData{}; }

    bool operator==(const KXLocalOnlyClientData&) const = default;
};

}  // namespace kx
