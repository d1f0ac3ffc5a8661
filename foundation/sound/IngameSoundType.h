/*
 * Numbers the sound kinds without gaps, because IngameSoundIdTable uses the values directly as
 * array indexes.
 */
#pragma once

#include <cstdint>

namespace kx {

// The game-level sound kinds of the puzzle and the field.
enum class IngameSoundType : int32_t {
    // Zero doubles as the lookup's answer for no sound.
    None = 0,
    Block_Drop01 = 1,
    Block_Combo01 = 2,
    Block_Combo02 = 3,
    Block_Combo03 = 4,
    Block_Combo04 = 5,
    Block_Combo05 = 6,
    Block_Combo06 = 7,
    Block_MakeSpecialBlock = 8,
    Block_Destroy = 9,
    Gimmick_BrickHit = 10,
    Gimmick_IceHit = 11,
    Gimmick_ExecutePowerplant = 12,
    Gimmick_ExecuteHeartingBox = 13,
    Gimmick_MovingMovingwalk = 14,
    Gimmick_BubbleHit = 15,
    Gimmick_PresentBoxHit = 16,
    Common_WinMessage = 17,
    Common_Shuffle = 18,
    Common_SwapSuccess = 19,
    Common_WrongSwap = 20,
    Common_WrongSelectBlock = 21,
    // Has an entry of its own in the id table, but with the same id as Common_WrongSwap.
    Common_UseSkill = 22,
    Common_UseSkillGravity = 23,
    Common_UseSkillReverseGravity = 24,
    Common_MergeSuccess = 25,
    Common_StageStart = 26,
    Common_MakeHighChip = 27,
    Common_ItemUse = 28,
    Common_ItemGet = 29,
    Common_IncMission = 30,
    Common_MakeRewardMataterial = 31,
    Skill_Switch = 32,
    Field_MergeBuildingSuccess = 33,
    Field_GetGoldByBuilding = 34,
    Field_BuyLand = 35,
    Field_BuyFreeBuilding = 36,
    Field_BuyBuildingByShop = 37,
    Field_BuildingDragStart = 38,
    Field_BuildingDragEnd = 39,
    Field_FreeBuildingLevelUpgrade = 40,
    Field_BuildingShopAdsAnimChangeBuilding = 41,
    Field_BuildingShopAdsAnimResultBuilding = 42,
    // One past the last kind and equal to the id table's length. A new kind goes before it, raises
    // it by one and needs a table entry at the same position.
    MaxCount = 43,
};

}  // namespace kx
