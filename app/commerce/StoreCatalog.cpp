/*
 * Turns the shop table into the product list of one store. FromShopTable walks the in-app shops,
 * picks an item's product id for the given store and hands it to MakeProduct, which reads price
 * and currency from the build settings. Nothing is cached, so a second call reads table and
 * settings again.
 */
#include "app/commerce/StoreCatalog.h"

#include <algorithm>

#include "engine/BuildSettings.h"
#include "tables/records/ShopRecords.h"

namespace kx {
namespace {

// A price is a plain non-negative decimal ("0.99", "12"), never a text the store would refuse.
bool IsDecimalPrice(const std::string& text) {
    // Both sides of the point need a digit: "0.99" passes, ".99" and "12." do not, and a lone "."
    // fails here too.
    if (text.empty() || text.front() == '.' || text.back() == '.') {
        return false;
    }
    int points = 0;
    for (const char c : text) {
        if (c == '.') {
            ++points;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    return points <= 1;
}

StoreProduct MakeProduct(const std::string& productId, const std::string& title, StoreProductType type) {
    StoreProduct product;
    product.Definition = {productId, type};
    product.Title = title.empty() ? productId : title;
    product.CurrencyCode = engine::BuildSettings::Get(StoreCatalog::kCurrencyCodeSetting, "USD");
    const std::string price = engine::BuildSettings::Get(StoreCatalog::PriceSettingKey(productId));
    // The price text is the symbol put straight before the setting's own text, so "0.99" with the
    // default symbol gives "$0.99". With an absent or malformed price neither price field is set
    // here.
    if (IsDecimalPrice(price)) {
        product.Price = price;
        product.PriceText = engine::BuildSettings::Get(StoreCatalog::kCurrencySymbolSetting, "$") + price;
    } else {
        product.AvailableToPurchase = false;
    }
    return product;
}

}  // namespace

std::string StoreCatalog::PriceSettingKey(const std::string& productId) {
    return kPriceSettingPrefix + productId;
}

std::vector<StoreProduct> StoreCatalog::FromShopTable(const KXShopCategory& shops, StoreKind store) {
    std::vector<StoreProduct> catalog;
    // The store's enum value doubles as the index into ShopItemKeys, so reordering StoreKind
    // without the table's keys would pick another store's ids.
    const auto keyIndex = static_cast<std::size_t>(store);
    for (const auto& [uid, shop] : shops.Datas) {
        if (shop == nullptr || shop->ShopType != ShopType::InApp) {
            continue;
        }
        for (const auto& item : shop->ShopItemDatas) {
            if (item == nullptr || keyIndex >= item->ShopItemKeys.size() ||
                item->ShopItemKeys[keyIndex].empty()) {
                continue;
            }
            const std::string& productId = item->ShopItemKeys[keyIndex];
            const bool known = std::any_of(catalog.begin(), catalog.end(), [&](const StoreProduct& p) {
                return p.Definition.Id == productId;
            });
            // The first item to name an id decides its title and type; a later one is dropped.
            if (known) {
                continue;
            }
            // Only the Apple store sells a once-only item as a non-consumable.
            const bool nonConsumable =
                store == StoreKind::AppleAppStore && item->ItemBuyType == ItemBuyType::Once;
            catalog.push_back(
                MakeProduct(productId, item->Name,
                            nonConsumable ? StoreProductType::NonConsumable : StoreProductType::Consumable));
        }
    }
    return catalog;
}

}  // namespace kx
