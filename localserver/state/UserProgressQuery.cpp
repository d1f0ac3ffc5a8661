/*
 * Answers read-only questions about the player's progress from three sources: the in-memory
 * account, the local save and the data tables. Stage levels, currencies and the best building
 * level come from the account and fall back to 0, or the lowest level, while it doesn't exist.
 * CanBuyLand and the achieved building grade read the local save instead.
 */
#include "localserver/state/UserProgressQuery.h"

#include <algorithm>

#include "app/core/GameConstants.h"
#include "foundation/singleton/SingletonHelper.h"
#include "localserver/rules/GameDataQuery.h"
#include "localserver/save/LocalSaveManager.h"
#include "localserver/state/UserAccountData.h"
#include "localserver/state/UserDataStore.h"
#include "tables/records/AchievementRecords.h"

namespace kx {
namespace {

// Looked up anew on each call, since the section exists only between the store's Init and Release.
const UserAccountData* Account() {
    const UserDataStore* store = UserDataStore::Instance();
    return store == nullptr ? nullptr : store->GetSection<UserAccountData>();
}

}  // namespace

int32_t UserProgressQuery::GetBestClearLevel() {
    return Account() ? Account()->BestNormalClearLevel : 0;
}

int32_t UserProgressQuery::GetNextStageLevel() {
    return std::min(GetBestClearLevel() + 1, GameConstants::LastNormalFieldLevel);
}

bool UserProgressQuery::CanBuyLand() {
    return LocalSaveManager::Get().GetAccount().UserData.IsCanBuyLand == 1;
}

int64_t UserProgressQuery::GetGold() {
    return Account() ? Account()->Gold : 0;
}

int64_t UserProgressQuery::GetMaterial() {
    return Account() ? Account()->Material : 0;
}

int32_t UserProgressQuery::GetBestBuildingLevel() {
    int32_t highestGrade = 0;
    if (const UserAccountData* account = Account()) {
        for (const UserLandRecord& land : account->LandList) {
            if (land.BuildingID == 0) {
                continue;
            }
            BuildingGradeType grade = GameDataQuery::GetBuildingGradeOfItem(land.BuildingID);
            // MaxCount is no real grade here; letting it through would distort the maximum.
            if (grade != BuildingGradeType::MaxCount) {
                highestGrade = std::max(highestGrade, static_cast<int32_t>(grade));
            }
        }
    }
    // Grades 0 and 2 give 3. A lone building of grade 0 gives 1, the same as no building.
    return highestGrade + 1;
}

BuildingGradeType UserProgressQuery::GetAchievedBestBuildingGrade() {
    constexpr auto kNone = static_cast<BuildingGradeType>(0);
    const uint32_t uid = GameConstants::BestBuildingAchievementUID;
    KXLocalAchievementData* saved = LocalSaveManager::Get().GetAccount().UserData.FindAchievement(uid);
    const KXAchievementCategory* achievements = SingletonHelper<KXAchievementCategory>::Instance();
    const KXAchievementData* row = achievements == nullptr ? nullptr : achievements->GetByID(uid);
    if (saved == nullptr || row == nullptr) {
        return kNone;
    }
    // DuringItemUID names the step under way, so the last completed one is the step before it:
    // with steps 11, 12, 13 and 12 under way, that is 11. Once all are complete it names the final
    // step itself. 0 means nothing is completed yet.
    const uint32_t lastDone = saved->IsAllComplete
                                  ? saved->DuringItemUID
                                  : row->GetPrevAchievementItemDataByID(saved->DuringItemUID);
    const KXAchievementItemData* step = lastDone == 0 ? nullptr : row->GetAchievementItemDataByID(lastDone);
    return step == nullptr ? kNone : GameDataQuery::LevelToBuildingGrade(step->GoalValue01);
}

bool UserProgressQuery::IsAllStagesCleared() {
    return GetBestClearLevel() >= GameConstants::LastNormalFieldLevel;
}

}  // namespace kx
