#include "app/core/GameConstants.h"
#include "localserver/rules/GameUtil.h"
#include "localserver/state/UserDataStore.h"

namespace kx {
namespace {

void AddEntry(std::vector<ItemGetDisplayEntry>& entries, uint32_t itemId, int32_t amount) {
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
    return entries;
}

}  // namespace kx
