/*
 * Turns the board's numbers into what the field's prompts and popups need: a merge level into a
 * building level, a grade into a building's UID. The levels shown are chosen by the caller and
 * passed through unchanged.
 */
#include "app/stage/StageBuildingPopups.h"

#include <memory>

#include "field/links/FieldPrompts.h"
#include "field/popups/KXPopup_IngameBuildingAllInfo.h"
#include "localserver/rules/GameDataQuery.h"
#include "localserver/state/UserProgressQuery.h"
#include "popups/core/helper/PopupHelper.h"
#include "tables/records/ItemRecords.h"

namespace kx {

int StageBuildingPopups::GetBestBuildingLevel() const {
    return UserProgressQuery::GetBestBuildingLevel();
}

int StageBuildingPopups::GetBuildingLevelOfMergeLevel(int mergeLevel) const {
    return GameDataQuery::GetVezidErereBlockLevel(static_cast<VezidErereBlockType>(mergeLevel));
}

bool StageBuildingPopups::ShowBuildingBalloon(int grade, int shownLevel, engine::Vec3 blockTop) {
    const KXItemData_Building* building =
        GameDataQuery::GetBuildingItemByGrade(static_cast<BuildingGradeType>(grade));
    // A grade without a building row shows nothing, and false tells the caller so.
    if (building == nullptr) {
        return false;
    }
    FieldPrompts::ShowBuildingBalloon(building->UID, shownLevel, blockTop);
    return true;
}

void StageBuildingPopups::OpenBuildingAllInfo(int shownLevel) {
    auto data = std::make_shared<KXPopup_IngameBuildingAllInfo::BuildingAllInfoData>();
    // Neither way of closing the list has anything to do, so both callbacks are empty.
    data->SetCallbacks([](PopupData&) {}, [](PopupData&) {});
    data->bestBuildingLevel = shownLevel;
    PopupHelper::OpenPopup(data);
}

}  // namespace kx
