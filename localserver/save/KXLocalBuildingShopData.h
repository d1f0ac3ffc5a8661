/*
 * Plain value record of the counts kept for one shop item, comparable member by member.
 */
#pragma once

#include <cstdint>

namespace kx {

class KXLocalBuildingShopData {
public:
    uint32_t ShopItemUID = 0;
    int32_t BuyCount = 0;
    int32_t FreeCount = 0;

    // The defaults come from the member initialisers above.
    void Reset() { *this = KXLocalBuildingShopData{}; }

    bool operator==(const KXLocalBuildingShopData&) const = default;
};

}  // namespace kx
