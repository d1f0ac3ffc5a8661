/*
 * Keeps the cooldowns of the building boost, the gold boost and the ads building shop, and answers
 * whether the daily reward can be taken. Starting a cooldown stores the absolute local second at
 * which it ends and marks the save dirty; the remain and ready methods compare that stored second
 * with the present one. Without the contents table, cooldown lengths and start levels count as 0,
 * so a cooldown ends at once and no level is required.
 */
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/time/TimeHelper.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "localserver/save/LocalSaveManager.h"
#include "localserver/state/UserProgressQuery.h"
#include "tables/records/ContentsRecords.h"

namespace kx {
namespace {

const KXContentsCommonCategory* Contents() {
    return SingletonHelper<KXContentsCommonCategory>::Instance();
}

int64_t Now() {
    return TimeHelper::GetLocalNowSeconds();
}

}  // namespace

void LocalUserDataRules::StartBuildingBoostCooldown() {
    const int64_t cooldown = Contents() == nullptr ? 0 : Contents()->BuildingBoostNextOpenTimeSec;
    // Counts from now and overwrites the old end, so starting again during a cooldown does not add
    // the two together.
    Account().UserData.NextOpenBuildingBoostTimeSec = Now() + cooldown;
    LocalSaveManager::Get().MarkDirty();
}

// Unlike the gold boost, this one also needs a best clear level, so it can be false with no time
// remaining.
bool LocalUserDataRules::IsBuildingBoostReady() {
    const KXLocalUserData& user = Account().UserData;
    const int32_t startLevel = Contents() == nullptr ? 0 : Contents()->BuildingBoostStartClearLevel;
    return Now() >= user.NextOpenBuildingBoostTimeSec && user.BestNormalClearLevel >= startLevel;
}

// Not held at 0: with an end at 1000, the answer is 60 at 940 and -10 at 1010. A caller that shows
// it must handle negative values.
int64_t LocalUserDataRules::GetBuildingBoostRemainSec() {
    return Account().UserData.NextOpenBuildingBoostTimeSec - Now();
}

void LocalUserDataRules::StartGoldBoostCooldown() {
    const int64_t cooldown = Contents() == nullptr ? 0 : Contents()->GoldBoostNextOpenTimeSec;
    Account().UserData.NextOpenGoldBoostTimeSec = Now() + cooldown;
    LocalSaveManager::Get().MarkDirty();
}

int64_t LocalUserDataRules::GetGoldBoostRemainSec() {
    return Account().UserData.NextOpenGoldBoostTimeSec - Now();
}

bool LocalUserDataRules::IsGoldBoostReady() {
    return GetGoldBoostRemainSec() <= 0;
}

// Drops the offered building and starts the next wait in one step, so an old offer does not
// outlast its cooldown.
void LocalUserDataRules::ResetAdsBuildingShop() {
    KXLocalUserData& user = Account().UserData;
    user.AdsBuildingShopRewardBuildingID = 0;
    user.NextOpenAdsBuildingShopTimeSec =
        Now() + (Contents() == nullptr ? 0 : Contents()->AdsBuildingShopNextOpenTimeSec);
    LocalSaveManager::Get().MarkDirty();
}

int64_t LocalUserDataRules::GetAdsBuildingShopRemainSec() {
    return Account().UserData.NextOpenAdsBuildingShopTimeSec - Now();
}

bool LocalUserDataRules::IsAdsBuildingShopReady() {
    return GetAdsBuildingShopRemainSec() <= 0;
}

uint32_t LocalUserDataRules::GetAdsBuildingShopRewardBuildingId() {
    return Account().UserData.AdsBuildingShopRewardBuildingID;
}

int32_t LocalUserDataRules::GetTodayDailyRewardIndex() {
    return Account().OnlyClientData.TodayDailyRewardIdx;
}

int32_t LocalUserDataRules::GetDailyRewardGradeType() {
    return Account().OnlyClientData.DailyRewardAchieveBestBuildingRewardGradeType;
}

bool LocalUserDataRules::IsDailyRewardAccepted() {
    return Account().OnlyClientData.DailyRewardAccepted;
}

bool LocalUserDataRules::CanGetDailyReward() {
    const KXLocalOnlyClientData& daily = Account().OnlyClientData;
    const int32_t startLevel = Contents() == nullptr ? 0 : Contents()->DailyRewardStartStageLevel;
    // The end second itself is already too late, since the comparison is strict.
    return !daily.DailyRewardAccepted && Now() < daily.EndDailyRewardTimeSec &&
           UserProgressQuery::GetBestClearLevel() >= startLevel;
}

}  // namespace kx
