#pragma once

#include <cstdint>

#include "board/kinds/BlockKinds.h"
#include "tables/records/TableEnums.h"

namespace kx {

class KXFieldData;
class KXItemData_Building;
class KXLandBuyPriceData;
class KXStageData;

// Questions over the data tables that the economy needs.
class GameDataQuery {
public:
    // The first building of the item table's building list with that grade; none.
    static const KXItemData_Building* GetBuildingItemByGrade(BuildingGradeType grade);
    // The building of grade level - 1 for levels 1 to 20; none otherwise.
    static const KXItemData_Building* GetBuildingItemByLevel(int32_t level);
    static const KXItemData_Building* GetBuildingItemByLevel2(int32_t level);
    // grade + 1; 0 for MaxCount.
    static int32_t GetBuildingLevel(BuildingGradeType grade);
    // level - 1 for levels 1 to 20; MaxCount otherwise.
    static BuildingGradeType LevelToBuildingGrade(int64_t level);
    // The grade of a building item; MaxCount when the id is no building of the item table.
    static BuildingGradeType GetBuildingGradeOfItem(uint32_t itemId);

    static BuildingGradeType VezidErereBlockToGrade(VezidErereBlockType block);
    static VezidErereBlockType GradeToVezidErereBlock(BuildingGradeType grade);
    // The merge level; 0 for MaxCount.
    static int32_t GetVezidErereBlockLevel(VezidErereBlockType block);

    // The stage material for reaching a building of that grade; the failed-stage material when the table
    // has no entry for it.
    static int32_t GetClearRewardMaterial(BuildingGradeType grade);
    // The grade's clear material over that of the first building; 0 when that one is 0.
    static float GetClearRewardRatio(BuildingGradeType grade);
    static int32_t GetClearRewardBonus(BuildingGradeType grade);
    static int32_t GetHardModeMaterial(int32_t material);
    static int32_t GetHardModeMaterialAtLeastOne(int32_t material);
    static int32_t GetClearBonusMaterial(int32_t material);

    // The item of the first entry of the first group of an Assign drop; 0 otherwise.
    static uint32_t GetFirstAssignedItemId(uint32_t rewardDropId);
    // None outside the price list.
    static const KXLandBuyPriceData* GetLandBuyPrice(int32_t index);
    // 0 outside the price list.
    static int32_t GetSkillBuyPrice(int32_t index);
    // The position in the game's consumable list (0 to 2); -1 when the item is no consumable.
    static int32_t GetConsumeItemIndex(uint32_t itemId);
    static int32_t GetConsumeItemStartLevel(uint32_t itemId);
    // 0 outside the reward list.
    static int32_t GetStageEndBuildingReward(VezidErereBlockType block);
    static uint32_t GetStageMapUid(const KXFieldData* field);
    // The CRC-32 of the stage's block layout (10 bytes per block); 0 for no stage. Throws
    // std::out_of_range naming the stage and block when a value does not fit a byte.
    static uint32_t ComputeStageLayoutCrc(const KXStageData* stage);
};

}  // namespace kx
