#pragma once

#include <cstdint>
#include <string>

#include "platform/purchase/StoreTypes.h"

namespace kx {

// A product the shop wants to sell.
struct CashProductInfo {
    uint32_t ShopUID = 0;
    uint32_t ShopItemUID = 0;
    std::string ProductId;
    bool IsNonConsumable = false;
};

// A product the store confirmed as purchasable.
struct IapProductEntry {
    StoreProduct Product;
    uint32_t ShopUID = 0;
    uint32_t ShopItemUID = 0;

    const std::string& ProductId() const { return Product.Definition.Id; }
    // The store's price as a number; 0 when it is no number.
    double Price() const;
    const std::string& PriceText() const { return Product.PriceText; }
    bool HasReceipt() const { return Product.HasReceipt; }
};

}  // namespace kx
