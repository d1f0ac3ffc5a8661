/*
 * Answers the economy's questions from the item, contents, reward-drop and stage tables, holding
 * no state of its own. Each query fetches its table through SingletonHelper and falls back to a
 * neutral answer, mostly null, 0 or MaxCount, when the table or entry is absent. Levels, grades
 * and merge blocks are converted by fixed offsets of one, and the reward queries build on those
 * offsets and on GetClearRewardMaterial. The stage checksum differs in that it throws on values it
 * cannot encode.
 */
#include "localserver/rules/GameDataQuery.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "app/core/GameConstants.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/util/Crc32.h"
#include "tables/records/ContentsRecords.h"
#include "tables/records/FieldRecords.h"
#include "tables/records/ItemRecords.h"
#include "tables/records/RewardDropRecords.h"
#include "tables/records/StageRecords.h"

namespace kx {
namespace {

const KXContentsCommonCategory* Contents() {
    return SingletonHelper<KXContentsCommonCategory>::Instance();
}

// The index is 64 bits wide so that callers can add to an enum value without overflow; a negative
// index or one past the end gives the fallback.
template <class T>
T EntryOr(const std::vector<T>& list, int64_t index, T fallback) {
    return index >= 0 && index < static_cast<int64_t>(list.size()) ? list[static_cast<size_t>(index)]
                                                                   : fallback;
}

// Rounds halves to even and saturates, so that huge stage materials or factors never overflow.
int64_t RoundHalfToEven(float value) {
    // Lies below 2^63, about 9.22e18, so the cast after the clamp stays in range; INT64_MAX itself
    // would round up to 2^63 as a double.
    constexpr double kLimit = 9.0e18;
    // The clamp lets NaN through, and casting NaN to an integer is undefined, so it is caught
    // first.
    if (std::isnan(value)) {
        return 0;
    }
    // Under the default rounding mode nearbyint takes halves to the even neighbour: 2.5 gives 2
    // and 3.5 gives 4.
    return static_cast<int64_t>(std::clamp(std::nearbyint(static_cast<double>(value)), -kLimit, kLimit));
}

int32_t ClampToInt32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

uint8_t LayoutByte(int32_t value, const KXStageData& stage, size_t blockIndex, const char* field) {
    // A bare cast would keep only the low 8 bits, so 256 would count as 0 and two different
    // layouts could give the same checksum.
    if (value < 0 || value > 255) {
        throw std::out_of_range("stage " + std::to_string(stage.UID) + " block " +
                                std::to_string(blockIndex) + ": " + field + " " + std::to_string(value) +
                                " does not fit a byte");
    }
    return static_cast<uint8_t>(value);
}

}  // namespace

const KXItemData_Building* GameDataQuery::GetBuildingItemByGrade(BuildingGradeType grade) {
    const KXItemCategory* items = SingletonHelper<KXItemCategory>::Instance();
    if (items == nullptr) {
        return nullptr;
    }
    for (const KXItemData* item : items->BuildingItemList) {
        // The cast gives null for a null entry or an item of another class, and both are passed
        // over.
        const auto* building = dynamic_cast<const KXItemData_Building*>(item);
        if (building != nullptr && building->BuildingGradeType == grade) {
            return building;
        }
    }
    return nullptr;
}

const KXItemData_Building* GameDataQuery::GetBuildingItemByLevel(int32_t level) {
    const BuildingGradeType grade = LevelToBuildingGrade(level);
    // A level outside 1 to 20 stops here, so MaxCount is never used as a grade to search for.
    return grade == BuildingGradeType::MaxCount ? nullptr : GetBuildingItemByGrade(grade);
}

const KXItemData_Building* GameDataQuery::GetBuildingItemByLevel2(int32_t level) {
    return GetBuildingItemByLevel(level);
}

int32_t GameDataQuery::GetBuildingLevel(BuildingGradeType grade) {
    return grade == BuildingGradeType::MaxCount ? 0 : static_cast<int32_t>(grade) + 1;
}

BuildingGradeType GameDataQuery::LevelToBuildingGrade(int64_t level) {
    return level >= 1 && level <= 20 ? static_cast<BuildingGradeType>(level - 1)
                                     : BuildingGradeType::MaxCount;
}

BuildingGradeType GameDataQuery::GetBuildingGradeOfItem(uint32_t itemId) {
    const KXItemCategory* items = SingletonHelper<KXItemCategory>::Instance();
    const auto* building =
        items == nullptr ? nullptr : dynamic_cast<const KXItemData_Building*>(items->GetItemByUID(itemId));
    return building == nullptr ? BuildingGradeType::MaxCount : building->BuildingGradeType;
}

BuildingGradeType GameDataQuery::VezidErereBlockToGrade(VezidErereBlockType block) {
    // Block values are one above grades, so block 5 is grade 4. Nothing is range-checked: block 0
    // becomes grade -1, which GetClearRewardMaterial maps to entry 0 of its list.
    return static_cast<BuildingGradeType>(static_cast<int32_t>(block) - 1);
}

VezidErereBlockType GameDataQuery::GradeToVezidErereBlock(BuildingGradeType grade) {
    return static_cast<VezidErereBlockType>(static_cast<int32_t>(grade) + 1);
}

int32_t GameDataQuery::GetVezidErereBlockLevel(VezidErereBlockType block) {
    return block == VezidErereBlockType::MaxCount ? 0 : static_cast<int32_t>(block);
}

int32_t GameDataQuery::GetClearRewardMaterial(BuildingGradeType grade) {
    const KXContentsCommonCategory* contents = Contents();
    if (contents == nullptr) {
        return 0;
    }
    // The list is shifted by one against the grades: grade 4 reads entry 5, and entry 0 answers
    // grade -1. The sum is made in 64 bits, and a grade past the end gets the failed-stage
    // material.
    return EntryOr(contents->IngameClearBuildingRewardList, static_cast<int64_t>(grade) + 1,
                   contents->IngameFailedRewardMaterial);
}

float GameDataQuery::GetClearRewardRatio(BuildingGradeType grade) {
    const int32_t base = GetClearRewardMaterial(BuildingGradeType::Building_001);
    // With 20 for the first building and 30 for this grade the ratio is 1.5. A base of 0, which a
    // missing table also gives, would otherwise divide by zero.
    return base == 0 ? 0.0f : static_cast<float>(GetClearRewardMaterial(grade)) / static_cast<float>(base);
}

int32_t GameDataQuery::GetClearRewardBonus(BuildingGradeType grade) {
    // The failed-stage material used as fallback can be below the first building's: 4 against 10
    // would give -6, so the bonus stops at 0.
    return std::max(0,
                    GetClearRewardMaterial(grade) - GetClearRewardMaterial(BuildingGradeType::Building_001));
}

int32_t GameDataQuery::GetHardModeMaterial(int32_t material) {
    const float factor = Contents() == nullptr ? 1.0f : Contents()->IngameClearRewardMaterial_HardModeFactor;
    // A material of 5 with a factor of 1.5 makes 7.5 and rounds to 8, while a factor of 0.5 makes
    // 2.5 and rounds to 2. Without the table the factor is 1.
    return std::max(0, ClampToInt32(RoundHalfToEven(static_cast<float>(material) * factor)));
}

int32_t GameDataQuery::GetHardModeMaterialAtLeastOne(int32_t material) {
    // Even a material of 0 gives 1 here.
    return std::max(1, GetHardModeMaterial(material));
}

int32_t GameDataQuery::GetClearBonusMaterial(int32_t material) {
    const float factor = Contents() == nullptr ? 1.0f : Contents()->IngameClearRewardMaterial_BonusMulFactor;
    // Only the part above the given material: 10 with a factor of 1.5 gives 15 - 10 = 5, and a
    // factor below 1 gives 0. The subtraction is done in 64 bits before the clamp, so it cannot
    // overflow.
    return std::max(0, ClampToInt32(RoundHalfToEven(static_cast<float>(material) * factor) - material));
}

uint32_t GameDataQuery::GetFirstAssignedItemId(uint32_t rewardDropId) {
    const KXRewardDropCategory* drops = SingletonHelper<KXRewardDropCategory>::Instance();
    const auto* drop =
        drops == nullptr ? nullptr : dynamic_cast<const KXRewardDropAssign*>(drops->GetByID(rewardDropId));
    // A drop that is not of the Assign kind has become null through the cast. Each level is then
    // tested before the next is read, since groups and entries may be empty or null.
    if (drop == nullptr || drop->Datas.empty() || drop->Datas[0] == nullptr ||
        drop->Datas[0]->Datas.empty() || drop->Datas[0]->Datas[0] == nullptr) {
        return 0;
    }
    return drop->Datas[0]->Datas[0]->ItemRefUID;
}

const KXLandBuyPriceData* GameDataQuery::GetLandBuyPrice(int32_t index) {
    const KXContentsCommonCategory* contents = Contents();
    if (contents == nullptr || index < 0 ||
        index >= static_cast<int32_t>(contents->LandBuyPriceDataList.size())) {
        return nullptr;
    }
    // The table keeps ownership of the record, so the caller must not delete the pointer or use it
    // after the table is gone.
    return contents->LandBuyPriceDataList[static_cast<size_t>(index)].get();
}

int32_t GameDataQuery::GetSkillBuyPrice(int32_t index) {
    return Contents() == nullptr ? 0 : EntryOr(Contents()->IngameUseSkillBuyPriceList, index, 0);
}

int32_t GameDataQuery::GetConsumeItemIndex(uint32_t itemId) {
    const auto& consumables = GameConstants::ConsumeItemUIDs;
    const auto found = std::find(consumables.begin(), consumables.end(), itemId);
    // The position decides the start level in GetConsumeItemStartLevel, so reordering the
    // consumable list changes which level applies to which item.
    return found == consumables.end() ? -1 : static_cast<int32_t>(found - consumables.begin());
}

int32_t GameDataQuery::GetConsumeItemStartLevel(uint32_t itemId) {
    const KXContentsCommonCategory* contents = Contents();
    if (contents == nullptr) {
        return 0;
    }
    switch (GetConsumeItemIndex(itemId)) {
        case 1:
            return contents->UseConsumeStartLevel2;
        case 2:
            return contents->UseConsumeStartLevel3;
        // Takes position 0 and also -1, so an item that is no consumable gets the first start
        // level.
        default:
            return contents->UseConsumeStartLevel1;
    }
}

int32_t GameDataQuery::GetStageEndBuildingReward(VezidErereBlockType block) {
    // Indexed by the block value itself, without the shift used for grades: block 5 reads entry 5.
    return Contents() == nullptr
               ? 0
               : EntryOr(Contents()->IngameEndBuildingRewardList, static_cast<int64_t>(block), 0);
}

uint32_t GameDataQuery::GetStageMapUid(const KXFieldData* field) {
    return field == nullptr ? 0 : field->StageMapUID;
}

uint32_t GameDataQuery::ComputeStageLayoutCrc(const KXStageData* stage) {
    if (stage == nullptr) {
        return 0;
    }
    Crc32::Accumulator crc;
    if (stage->LayerData == nullptr) {
        // A stage without layer data gives the checksum of no bytes, the same as a stage with an
        // empty block list.
        return crc.GetValue();
    }
    const auto& blocks = stage->LayerData->BlockList;
    std::array<uint8_t, 10> bytes{};
    for (size_t i = 0; i < blocks.size(); ++i) {
        if (blocks[i] == nullptr) {
            // A null block adds no bytes, but the index still advances, so an error message names
            // the true position in the list.
            continue;
        }
        const KXBlockInfo& block = *blocks[i];
        // The order and number of these bytes are part of the checksum: moving, adding or dropping
        // a field changes the result for existing stages.
        bytes = {LayoutByte(static_cast<int32_t>(block.BlockType), *stage, i, "BlockType"),
                 LayoutByte(static_cast<int32_t>(block.BlockTypeExt), *stage, i, "BlockTypeExt"),
                 LayoutByte(static_cast<int32_t>(block.BlockPropType), *stage, i, "BlockPropType"),
                 LayoutByte(block.HP, *stage, i, "HP"),
                 LayoutByte(block.PropHP, *stage, i, "PropHP"),
                 LayoutByte(block.Value01, *stage, i, "Value01"),
                 LayoutByte(block.Value02, *stage, i, "Value02"),
                 LayoutByte(block.Value03, *stage, i, "Value03"),
                 LayoutByte(block.X, *stage, i, "X"),
                 LayoutByte(block.Y, *stage, i, "Y")};
        crc.Append(bytes);
    }
    return crc.GetValue();
}

}  // namespace kx
