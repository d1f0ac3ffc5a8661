/*
 * Turns a granted reward into the item ids and counts that a reward display lists. Gold, material
 * and the three consumables come first, in a fixed order, and the buildings follow in the order of
 * the reward's list. Buildings arrive under their shop item id and are translated through two
 * lists that run in parallel by index.
 */
#include "app/core/GameConstants.h"
#include "localserver/rules/GameUtil.h"
#include "localserver/state/UserDataStore.h"

namespace kx {
namespace {

void AddEntry(std::vector<ItemGetDisplayEntry>& entries, uint32_t itemId, int32_t amount) {
    // Zero and negative amounts get no entry, so callers can pass a field unchecked.
    if (amount > 0) {
        ItemGetDisplayEntry entry;
        entry.itemId = itemId;
        entry.count = amount;
        entries.push_back(entry);
    }
}

uint32_t ConsumeItemId(size_t index) {
    const auto& ids = GameConstants::ConsumeItemUIDs;
    return index < ids.size() ? ids[index] : 0;
}

// The building that a building-shop item offers; 0 for an unknown item.
uint32_t ShopBuildingItemId(uint32_t shopItemId) {
    const auto& shopItems = GameConstants::BuildingShopItemUIDs;
    const auto& buildings = GameConstants::BuildingShopRewardItemUIDs;
    // Index i pairs the two lists, and stopping at the shorter one keeps both reads in range.
    for (size_t i = 0; i < shopItems.size() && i < buildings.size(); ++i) {
        if (shopItems[i] == shopItemId) {
            return buildings[i];
        }
    }
    return 0;
}

}  // namespace

std::vector<ItemGetDisplayEntry> GameUtil::BuildItemGetEntries(const GrantedRewardInfo* reward) {
    std::vector<ItemGetDisplayEntry> entries;
    if (reward == nullptr || UserDataStore::Instance() == nullptr) {
        return entries;
    }
    AddEntry(entries, GameConstants::GoldItemUID, reward->AddGold);
    AddEntry(entries, GameConstants::MaterialItemUID, reward->AddMaterial);
    AddEntry(entries, ConsumeItemId(0), reward->AddRuneCount01);
    AddEntry(entries, ConsumeItemId(1), reward->AddRuneCount02);
    AddEntry(entries, ConsumeItemId(2), reward->AddRuneCount03);
    for (const GrantedBuildingInfo& building : reward->AddBuildingList) {
        // An unknown shop item gives id 0, and the building is left out.
        if (const uint32_t itemId = ShopBuildingItemId(building.ShopItemID)) {
            AddEntry(entries, itemId, building.Count);
        }
    }
    return entries;
}

}  // namespace kx
