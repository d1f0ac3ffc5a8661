/*
 * Holds one offer as plain values, filled in by CashShopController::BuildShopItemList in member
 * order.
 */
#pragma once

#include <cstdint>
#include <string>

#include "tables/records/TableEnums.h"

namespace kx {

// What one cell of the in-app shop shows.
struct InAppShopItemData {
    uint32_t ShopUID = 0;
    uint32_t ShopItemUID = 0;
    uint32_t RewardID = 0;
    std::string PriceText;
    bool IsOnceBuyItem = false;
    // The kx:: prefix is needed because the member has the same name as its type.
    kx::InAppShopType InAppShopType = kx::InAppShopType::Simple;
    kx::ShopStickerType ShopStickerType = kx::ShopStickerType::None;
    bool IsRecommand = false;

    bool operator==(const InAppShopItemData&) const = default;
};

}  // namespace kx
