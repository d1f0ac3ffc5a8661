/*
 * Walks the loaded tables and writes what it finds into the static fields of GameConstants. Build
 * checks all five categories before it touches a field, so a failed call leaves the earlier values
 * whole. The item pass must run before the skill pass, which leaves out the consumable skills
 * gathered there. Lists are emptied before they are refilled, so a second Build does not double
 * them, while single ids and levels keep their old value when no row matches.
 */
#include "app/core/GameConstantsBuilder.h"

#include <algorithm>

#include "app/core/GameConstants.h"
#include "foundation/singleton/SingletonHelper.h"
#include "tables/TagDataLoader.h"
#include "tables/records/AchievementRecords.h"
#include "tables/records/FieldRecords.h"
#include "tables/records/ItemRecords.h"
#include "tables/records/RewardDropRecords.h"
#include "tables/records/ShopRecords.h"
#include "tables/records/SkillRecords.h"

namespace kx {

// Grades count from 0 and levels from 1, so grade 0 gives level 1. A negative grade, or one at or
// past MaxCount, gives 0, which therefore means no level.
int32_t GameConstantsBuilder::GetBuildingLevel(int32_t grade) {
    return grade >= 0 && grade < static_cast<int32_t>(BuildingGradeType::MaxCount) ? grade + 1 : 0;
}

uint32_t GameConstantsBuilder::GetFirstAssignedItemId(uint32_t rewardDropId) {
    auto* drops = SingletonHelper<KXRewardDropCategory>::Instance();
    // The cast turns a null row and a drop of another class alike into null, so both end in the 0
    // below.
    auto* drop = drops != nullptr ? dynamic_cast<KXRewardDropAssign*>(drops->GetByID(rewardDropId)) : nullptr;
    // The tests run from the outside in, because front() on an empty list is undefined.
    if (drop == nullptr || drop->Datas.empty() || drop->Datas.front()->Datas.empty()) {
        return 0;
    }
    return drop->Datas.front()->Datas.front()->ItemRefUID;
}

// The loader argument is not used, since the categories come from their singletons. The error text
// is written only on failure, and the pointer must then be valid.
bool GameConstantsBuilder::Build(TagDataLoader&, std::string* error) {
    auto* fields = SingletonHelper<KXFieldCategory>::Instance();
    auto* shops = SingletonHelper<KXShopCategory>::Instance();
    auto* items = SingletonHelper<KXItemCategory>::Instance();
    auto* skills = SingletonHelper<KXSkillCategory>::Instance();
    auto* achievements = SingletonHelper<KXAchievementCategory>::Instance();
    if (fields == nullptr || shops == nullptr || items == nullptr || skills == nullptr ||
        achievements == nullptr) {
        *error = "the Field, Shop, Item, Skill and Achievement categories must all be loaded";
        return false;
    }
    using G = GameConstants;
    G::RandomModeLevels.clear();
    if (const auto* list = fields->GetFieldList(FieldListKind::Normal)) {
        for (const auto& row : *list) {
            // Each row overwrites the last, so the final row of the list decides, not the highest
            // level: rows of level 1, 2 and 3 in that order leave 3.
            G::LastNormalFieldLevel = row->Level;
            if (row->UseRandomMode) {
                G::RandomModeLevels.push_back(row->Level);
            }
        }
    }
    G::BuildingShopItemUIDs.clear();
    G::BuildingShopRewardItemUIDs.clear();
    G::BundleItemUIDs.clear();
    for (const auto& [uid, shop] : shops->Datas) {
        for (const auto& item : shop->ShopItemDatas) {
            if (shop->ShopType == ShopType::InApp) {
                // Once is tested before Bundle, so an item that is both counts only as the once
                // item. If several are marked Once, the last one visited stays.
                if (item->ItemBuyType == ItemBuyType::Once) {
                    G::OnceItemShopUID = shop->UID;
                    G::OnceItemUID = item->UID;
                } else if (item->InAppShopType == InAppShopType::Bundle) {
                    G::BundleItemUIDs.push_back(item->UID);
                }
            } else if (shop->ShopType == ShopType::Building) {
                G::BuildingShopItemUIDs.push_back(item->UID);
                // Pushed even when it is 0, so that both lists keep the same length and matching
                // indexes.
                G::BuildingShopRewardItemUIDs.push_back(GetFirstAssignedItemId(item->RewardID));
            }
        }
    }
    G::ConsumeSkillUIDs.clear();
    G::ConsumeItemUIDs.clear();
    for (const auto& [uid, item] : items->Datas) {
        switch (item->itemType) {
            case ItemType::Building: {
                // The static_cast checks nothing: a row whose itemType is Building must really be
                // a KXItemData_Building, and likewise for Consume below.
                auto grade = static_cast<const KXItemData_Building&>(*item).BuildingGradeType;
                // The top is tied to this grade, not searched for: adding a higher grade to the
                // table does not move TopBuildingItemUID or TopBuildingLevel.
                if (grade == BuildingGradeType::Building_020) {
                    G::TopBuildingItemUID = item->UID;
                    G::TopBuildingLevel = GetBuildingLevel(static_cast<int32_t>(grade));
                } else if (grade == BuildingGradeType::Building_001) {
                    G::FirstBuildingItemUID = item->UID;
                    G::FirstBuildingLevel = GetBuildingLevel(static_cast<int32_t>(grade));
                }
                break;
            }
            case ItemType::Consume:
                G::ConsumeItemUIDs.push_back(item->UID);
                G::ConsumeSkillUIDs.push_back(static_cast<const KXItemData_Consume&>(*item).SkillRefUID);
                break;
            case ItemType::Gold:
                G::GoldItemUID = item->UID;
                break;
            case ItemType::Material:
                G::MaterialItemUID = item->UID;
                break;
            case ItemType::UpgradeFreeMakeBuilding:
                G::FreeBuildingItemUID = item->UID;
                break;
            default:
                break;
        }
    }
    G::SelectableSkillUIDs.clear();
    for (const auto& [uid, skill] : skills->Datas) {
        // A skill that belongs to a consumable item stays out of the selectable list even when it
        // applies immediately.
        bool consumed = std::find(G::ConsumeSkillUIDs.begin(), G::ConsumeSkillUIDs.end(), skill->UID) !=
                        G::ConsumeSkillUIDs.end();
        if (!consumed && skill->ApplyType == SkillApplyType::Immediate) {
            G::SelectableSkillUIDs.push_back(skill->UID);
        }
    }
    if (const KXAchievementData* best =
            achievements->GetByAchievementType(AchievementType::BuildingHighLevel)) {
        G::BestBuildingAchievementUID = best->UID;
    }
    return true;
}

}  // namespace kx
