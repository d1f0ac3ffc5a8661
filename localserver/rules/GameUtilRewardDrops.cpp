/*
 * Rolls a reward drop into concrete amounts and applies granted amounts to the account in memory.
 * ResolveRewardDrop walks the groups of a drop row, picks at most one weighted item from a group,
 * rolls its count and lets AddItem sort it into the matching counter or the building list. The
 * outcome is random, so keep one result when the same reward must be both granted and shown.
 */
#include "app/core/GameConstants.h"
#include "engine/Random.h"
#include "foundation/singleton/SingletonHelper.h"
#include "localserver/rules/GameUtil.h"
#include "localserver/state/UserAccountData.h"
#include "localserver/state/UserDataStore.h"
#include "tables/records/ItemRecords.h"
#include "tables/records/RewardDropRecords.h"

namespace kx {
namespace {

int32_t RollCount(const KXRewardDropAssignItem& item) {
    return item.MinCount == item.MaxCount ? item.MinCount
                                          : engine::Random::Range(item.MinCount, item.MaxCount);
}

void AddConsume(RewardDropResult& result, uint32_t itemId, int32_t count) {
    const auto& consumes = GameConstants::ConsumeItemUIDs;
    // The position in ConsumeItemUIDs selects the counter, position 0 being RuneCount01; the limit
    // of 3 matches the pointer array below.
    for (size_t j = 0; j < consumes.size() && j < 3; ++j) {
        if (consumes[j] == itemId) {
            int32_t* counts[] = {&result.RuneCount01, &result.RuneCount02, &result.RuneCount03};
            *counts[j] += count;
            return;
        }
    }
}

void AddItem(RewardDropResult& result, const KXItemData& item, int32_t count) {
    // The building type is tested before the ids, and an item that fits no branch adds nothing.
    if (item.itemType == ItemType::Building) {
        const auto& buildings = GameConstants::BuildingShopRewardItemUIDs;
        const auto& shopItems = GameConstants::BuildingShopItemUIDs;
        // Finds the shop item that offers this building, since results store buildings by shop
        // item id; a building listed twice is added under both.
        for (size_t i = 0; i < buildings.size() && i < shopItems.size(); ++i) {
            if (buildings[i] == item.UID) {
                result.AddItem(shopItems[i], count);
            }
        }
    } else if (item.UID == GameConstants::GoldItemUID) {
        result.Gold += count;
    } else if (item.UID == GameConstants::MaterialItemUID) {
        result.RewardMaterial += count;
    } else if (item.UID == GameConstants::FreeBuildingItemUID) {
        result.FreeMakeBuildingMaxBonusCount += count;
    } else if (item.itemType == ItemType::Consume) {
        AddConsume(result, item.UID, count);
    }
}

}  // namespace

RewardDropResult GameUtil::ResolveRewardDrop(uint32_t dropId) {
    RewardDropResult result;
    const auto* drops = SingletonHelper<KXRewardDropCategory>::Instance();
    const auto* drop =
        drops == nullptr ? nullptr : dynamic_cast<const KXRewardDropAssign*>(drops->GetByID(dropId));
    // An unknown id, a row of another class and a drop type other than Assign give an empty
    // result.
    if (drop == nullptr || drop->DropType != RewardDropType::Assign) {
        return result;
    }
    const auto* items = SingletonHelper<KXItemCategory>::Instance();
    for (const auto& group : drop->Datas) {
        const auto candidates = CollectAssignItems(*group);
        const KXRewardDropAssignItem* picked = PickWeightedItem(candidates.get());
        if (picked == nullptr) {
            continue;
        }
        const int32_t count = RollCount(*picked);
        if (const KXItemData* item = items == nullptr ? nullptr : items->GetItemByUID(picked->ItemRefUID)) {
            AddItem(result, *item, count);
        }
    }
    return result;
}

std::unique_ptr<std::vector<const KXRewardDropAssignItem*>> GameUtil::CollectAssignItems(
    const KXRewardDropAssignItemGroup& group) {
    if (group.Datas.empty()) {
        return nullptr;
    }
    auto items = std::make_unique<std::vector<const KXRewardDropAssignItem*>>();
    for (const auto& item : group.Datas) {
        // The pointers are borrowed from the group, so the list must not outlive the table row.
        items->push_back(item.get());
    }
    return items;
}

const KXRewardDropAssignItem* GameUtil::PickWeightedItem(
    const std::vector<const KXRewardDropAssignItem*>* items) {
    if (items == nullptr || items->empty()) {
        return nullptr;
    }
    float total = 0;
    for (const KXRewardDropAssignItem* item : *items) {
        total += item->Rate;
    }
    // With no positive total there is nothing to weigh, so the choice is uniform.
    if (total <= 0) {
        return (*items)[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(items->size())))];
    }
    const float r = engine::Random::Range(0.0f, total);
    float sum = 0;
    // Walks the running sum up to the draw: rates 1 and 3 total 4, so a draw of 2.5 passes the
    // first sum of 1 and stops at the second item, which wins about three times in four.
    for (const KXRewardDropAssignItem* item : *items) {
        sum += item->Rate;
        if (sum >= r) {
            return item;
        }
    }
    return items->back();
}

void GameUtil::MultiplyRewardDrop(RewardDropResult& result, int32_t factor) {
    result.Gold *= factor;
    result.RewardMaterial *= factor;
    result.FreeMakeBuildingMaxBonusCount *= factor;
    result.RuneCount01 *= factor;
    result.RuneCount02 *= factor;
    result.RuneCount03 *= factor;
}

void GameUtil::ApplyGrantedReward(const GrantedRewardInfo* reward) {
    UserDataStore* store = UserDataStore::Instance();
    UserAccountData* account = store == nullptr ? nullptr : store->GetSection<UserAccountData>();
    if (reward != nullptr && account != nullptr) {
        ApplyGrantedReward(*account, *reward);
    }
}

// Changes only the account passed in; LocalGoldRewardRules::GrantReward is what adds a reward to
// the save.
void GameUtil::ApplyGrantedReward(UserAccountData& account, const GrantedRewardInfo& reward) {
    account.AddGold(reward.AddGold);
    account.AddMaterial(reward.AddMaterial);
    account.AddRuneCount01(reward.AddRuneCount01);
    account.AddRuneCount02(reward.AddRuneCount02);
    account.AddRuneCount03(reward.AddRuneCount03);
}

}  // namespace kx
