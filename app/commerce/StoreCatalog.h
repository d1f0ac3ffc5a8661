#pragma once

#include <string>
#include <vector>

#include "platform/purchase/StoreTypes.h"

namespace kx {

class KXShopCategory;

// What the local store sells: every in-app product of the shop table, priced from the build settings.
// The table holds no prices (a real store knows them), so each product's price is the setting
// "StorePrice.<product id>" as a decimal text, in the currency of "StoreCurrencyCode" shown with
// "StoreCurrencySymbol". A product without a price is listed but not available to purchase.
class StoreCatalog {
public:
    static constexpr const char* kPriceSettingPrefix = "StorePrice.";
    static constexpr const char* kCurrencyCodeSetting = "StoreCurrencyCode";
    static constexpr const char* kCurrencySymbolSetting = "StoreCurrencySymbol";

    // The products of the shops of type InApp, in table order, by their key for `store`; items without a
    // key for that store and repeated product ids are left out.
    static std::vector<StoreProduct> FromShopTable(const KXShopCategory& shops, StoreKind store);
    static std::string PriceSettingKey(const std::string& productId);
};

}  // namespace kx
