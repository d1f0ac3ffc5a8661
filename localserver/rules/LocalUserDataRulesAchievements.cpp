/*
 * Judges achievements by comparing current progress with the goal of the step saved for the
 * player. Progress is read from the saved account whenever it is asked for and is not kept per
 * achievement, so goals are totals and do not restart with a new step. HasAchievementGoal runs
 * that check over the table and stops at the first hit.
 */
#include "foundation/singleton/SingletonHelper.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "tables/records/AchievementRecords.h"

namespace kx {
namespace {

const KXAchievementData* AchievementRow(uint32_t achievementId) {
    const KXAchievementCategory* achievements = SingletonHelper<KXAchievementCategory>::Instance();
    return achievements == nullptr ? nullptr : achievements->GetByID(achievementId);
}

}  // namespace

int64_t LocalUserDataRules::GetAchievementProgress(uint32_t achievementId) {
    const KXAchievementData* row = AchievementRow(achievementId);
    if (row == nullptr) {
        return 0;
    }
    const KXLocalUserData& user = Account().UserData;
    switch (row->AchievementType) {
        case AchievementType::AccumGold:
            return user.AccumGold;
        case AchievementType::BuildingHighLevel:
            return GetHighestOwnedBuildingLevel();
        case AchievementType::OwnLandCount:
            return CountOwnedLands();
        case AchievementType::ClearNormalModeCount:
            return user.NormalLevelClearCount;
    }
    return 0;
}

AchievementState LocalUserDataRules::GetAchievementState(uint32_t achievementId) {
    const KXLocalAchievementData* saved = Account().UserData.FindAchievement(achievementId);
    // An achievement without a saved record counts as finished, so it cannot show up as a reached
    // goal.
    if (saved == nullptr || saved->IsAllComplete) {
        return AchievementState::AllComplete;
    }
    const KXAchievementData* row = AchievementRow(achievementId);
    const KXAchievementItemData* step =
        row == nullptr ? nullptr : row->GetAchievementItemDataByID(saved->DuringItemUID);
    // With a goal of 1000, a total of 1200 is Goal; once a step asking 5000 is saved, the same
    // total reads During. A missing row or step also reads During.
    if (step != nullptr && GetAchievementProgress(achievementId) >= step->GoalValue01) {
        return AchievementState::Goal;
    }
    return AchievementState::During;
}

bool LocalUserDataRules::HasAchievementGoal() {
    const KXAchievementCategory* achievements = SingletonHelper<KXAchievementCategory>::Instance();
    if (achievements == nullptr) {
        return false;
    }
    for (const auto& [uid, row] : achievements->Datas) {
        // Relies on the map key equalling the row's UID, under which SyncWithTables saves the
        // records.
        if (GetAchievementState(uid) == AchievementState::Goal) {
            return true;
        }
    }
    return false;
}

}  // namespace kx
