/*
 * Decides which land a new building goes to and then carries the plan out. Planning only reads the
 * account and returns nothing when the building cannot be placed; Place makes the changes, and
 * fills in the start time and collected gold that callers report.
 */
#include "localserver/server/BuildingPlacement.h"

#include "foundation/time/TimeHelper.h"
#include "localserver/rules/GameDataQuery.h"
#include "localserver/rules/LocalGoldRewardRules.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "localserver/save/LocalSaveManager.h"
#include "tables/records/ItemRecords.h"

namespace kx {

std::optional<BuildingPlacement> BuildingPlacement::PlanAtRandomLand(uint32_t buildingId) {
    const KXLocalLandData* land =
        LocalUserDataRules::Account().UserData.GetLandAt(LocalUserDataRules::PickLandForBuilding(buildingId));
    return land == nullptr ? std::nullopt : PlanAtLand(land->LandID, buildingId);
}

std::optional<BuildingPlacement> BuildingPlacement::PlanAtLand(int32_t landId, uint32_t buildingId) {
    const KXLocalLandData* land = LocalUserDataRules::Account().UserData.FindLand(landId);
    // Building id 0 means no building, both in a request and on a land.
    if (land == nullptr || buildingId == 0) {
        return std::nullopt;
    }
    BuildingPlacement plan;
    plan.LandID = landId;
    plan.MadeBuildingID = buildingId;
    plan.ResultBuildingID = buildingId;
    // On an occupied land the result depends on the standing building alone: grade 5 becomes grade
    // 6, whatever id was asked for. Building_020 is the last grade and cannot merge.
    if (land->BuildingID != 0) {
        const BuildingGradeType grade = GameDataQuery::GetBuildingGradeOfItem(land->BuildingID);
        const KXItemData_Building* next =
            grade >= BuildingGradeType::Building_020
                ? nullptr
                : GameDataQuery::GetBuildingItemByGrade(
                      static_cast<BuildingGradeType>(static_cast<int32_t>(grade) + 1));
        if (next == nullptr) {
            return std::nullopt;
        }
        plan.ResultBuildingID = next->UID;
        plan.IsMerged = true;
    }
    return plan;
}

void BuildingPlacement::Place() {
    if (IsMerged) {
        // Gold is collected while the old building and its timer still stand, since both are
        // overwritten below.
        EarnGold = LocalGoldRewardRules::CollectLandGold(LandID);
    }
    // The land is looked up again by its id, so the planned land must still be in the account.
    KXLocalLandData* land = LocalUserDataRules::Account().UserData.FindLand(LandID);
    StartMakeGoldTimeSec = TimeHelper::GetLocalNowSeconds();
    land->BuildingID = ResultBuildingID;
    land->RestartGoldTimer(StartMakeGoldTimeSec);
    LocalSaveManager::Get().MarkDirty();
}

}  // namespace kx
