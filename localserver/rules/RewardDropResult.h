#pragma once

#include <cstdint>
#include <vector>

namespace kx {

// Free copies of one building-shop item that a reward gives.
struct RewardDropItem {
    uint32_t ShopItemID = 0;
    int32_t Count = 0;
};

// The rolled content of a reward before it is granted.
class RewardDropResult {
public:
    int32_t Gold = 0;
    int32_t RewardMaterial = 0;
    int32_t FreeMakeBuildingMaxBonusCount = 0;
    int32_t RuneCount01 = 0;
    int32_t RuneCount02 = 0;
    int32_t RuneCount03 = 0;
    std::vector<RewardDropItem> ItemList;

    // Adds to the entry of that shop item, or appends one.
    void AddItem(uint32_t shopItemId, int32_t count);
    RewardDropItem* FindItem(uint32_t shopItemId);
};

}  // namespace kx
