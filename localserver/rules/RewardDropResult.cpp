/*
 * Collects the items of a reward with one entry per shop item, so adding 2 and then 3 of the same
 * item leaves a single entry of 5.
 */
#include "localserver/rules/RewardDropResult.h"

#include <algorithm>

namespace kx {

void RewardDropResult::AddItem(uint32_t shopItemId, int32_t count) {
    if (RewardDropItem* item = FindItem(shopItemId)) {
        item->Count += count;
        return;
    }
    ItemList.push_back({shopItemId, count});
}

RewardDropItem* RewardDropResult::FindItem(uint32_t shopItemId) {
    auto it = std::find_if(ItemList.begin(), ItemList.end(),
                           [&](const RewardDropItem& item) { return item.ShopItemID == shopItemId; });
    // Points into ItemList, so a later AddItem that appends may leave it dangling.
    return it == ItemList.end() ? nullptr : &*it;
}

}  // namespace kx
