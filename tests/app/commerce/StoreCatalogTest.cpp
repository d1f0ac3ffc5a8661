/*
 * A small shop table and a set of price settings are built in memory, turned into a product list
 * for one store, and the products are then looked up by id. The shop table belongs to the fixture,
 * while the build settings are global, so they are set in the constructor and emptied in the
 * destructor. The catalog is made afresh in each test because its content depends on the store
 * asked for.
 */
#include "app/commerce/StoreCatalog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/BuildSettings.h"
#include "tables/records/ShopRecords.h"

namespace kx {
namespace {

// The position in keys selects the store: the first key is used for Google Play and the second for
// the Apple App Store. Item 1 is therefore gold.small on one and apple.only on the other.
struct ItemRow {
    uint32_t uid;
    std::vector<std::string> keys;
    ItemBuyType buyType = ItemBuyType::Continue;
};

void AddShop(KXShopCategory& shops, uint32_t uid, ShopType type, const std::vector<ItemRow>& rows) {
    auto shop = std::make_unique<KXShopData>();
    shop->UID = uid;
    shop->ShopType = type;
    for (const ItemRow& row : rows) {
        auto item = std::make_unique<KXShopItemData>();
        item->UID = row.uid;
        item->ShopItemKeys = row.keys;
        item->ItemBuyType = row.buyType;
        shop->ShopItemDatas.push_back(std::move(item));
    }
    // Ownership moves into the table here, so the shop must be complete before this line.
    shops.Datas.Insert(uid, std::move(shop));
}

class StoreCatalogTest : public ::testing::Test {
protected:
    StoreCatalogTest() {
        // A price is found under "StorePrice." followed by the product id. The text and the
        // double-pointed number are there to be rejected, and no.price has no entry at all.
        engine::BuildSettings::Set({{"StoreCurrencyCode", "EUR"},
                                    {"StoreCurrencySymbol", "\xE2\x82\xAC"},
                                    {"StorePrice.gold.small", "0.99"},
                                    {"StorePrice.gold.big", "12"},
                                    {"StorePrice.starter", "1.99"},
                                    {"StorePrice.apple.only", "2.49"},
                                    {"StorePrice.bad.text", "free"},
                                    {"StorePrice.bad.points", "1.2.3"},
                                    {"StorePrice.building", "5"}});
        // Item 3 is the sole once-only item, item 4 has no keys, and item 5 repeats the first key
        // of item 1.
        AddShop(shops, 10, ShopType::InApp,
                {{1, {"gold.small", "apple.only"}},
                 {2, {"gold.big"}},
                 {3, {"starter", "starter"}, ItemBuyType::Once},
                 {4, {}},
                 {5, {"gold.small"}},
                 {6, {"bad.text"}},
                 {7, {"bad.points"}},
                 {8, {"no.price"}}});
        // This product has a valid price, so its absence from the catalog can only come from the
        // type of its shop.
        AddShop(shops, 20, ShopType::Building, {{9, {"building"}}});
    }
    ~StoreCatalogTest() override { engine::BuildSettings::Set({}); }

    // The result points into the given vector and is valid only as long as that vector lives; it
    // is null when no product has the id.
    static const StoreProduct* Find(const std::vector<StoreProduct>& catalog, const std::string& id) {
        for (const StoreProduct& product : catalog) {
            if (product.Definition.Id == id) {
                return &product;
            }
        }
        return nullptr;
    }

    KXShopCategory shops;
};

TEST_F(StoreCatalogTest, ListsEachInAppProductOnceInTableOrder) {
    const auto catalog = StoreCatalog::FromShopTable(shops, StoreKind::GooglePlay);
    std::vector<std::string> ids;
    for (const StoreProduct& product : catalog) {
        ids.push_back(product.Definition.Id);
    }
    // No key for the store (item 4), a repeated product (item 5) and the building shop are left out.
    EXPECT_EQ(ids, (std::vector<std::string>{"gold.small", "gold.big", "starter", "bad.text", "bad.points",
                                             "no.price"}));
}

TEST_F(StoreCatalogTest, PricesComeFromTheSettingsAndAProductWithoutOneCannotBeBought) {
    struct Case {
        const char* id;
        bool available;
        const char* price;
        const char* priceText;
    };
    // The symbol and the digits are separate literals because a hex escape takes in every hex
    // digit that follows, so the 0 of 0.99 would become part of \xAC.
    const Case cases[] = {
        {"gold.small", true, "0.99",
         "\xE2\x82\xAC"
         "0.99"},
        {"gold.big", true, "12",
         "\xE2\x82\xAC"
         "12"},
        {"bad.text", false, "", ""},
        {"bad.points", false, "", ""},
        {"no.price", false, "", ""},
    };
    const auto catalog = StoreCatalog::FromShopTable(shops, StoreKind::GooglePlay);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const StoreProduct* product = Find(catalog, c.id);
        ASSERT_NE(product, nullptr);
        EXPECT_EQ(product->AvailableToPurchase, c.available);
        EXPECT_EQ(product->Price, c.price);
        EXPECT_EQ(product->PriceText, c.priceText);
        // The currency code is filled in even for products that cannot be bought.
        EXPECT_EQ(product->CurrencyCode, "EUR");
    }
}

TEST_F(StoreCatalogTest, TheKeyAndTheProductTypeFollowTheStore) {
    struct Case {
        StoreKind store;
        const char* id;
        StoreProductType type;
    };
    // The once-only starter is consumable on Google Play but non-consumable on the App Store,
    // while apple.only, which can be bought repeatedly, stays consumable there.
    const Case cases[] = {
        {StoreKind::GooglePlay, "starter", StoreProductType::Consumable},
        {StoreKind::AppleAppStore, "starter", StoreProductType::NonConsumable},
        {StoreKind::AppleAppStore, "apple.only", StoreProductType::Consumable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto catalog = StoreCatalog::FromShopTable(shops, c.store);
        const StoreProduct* product = Find(catalog, c.id);
        ASSERT_NE(product, nullptr);
        EXPECT_EQ(product->Definition.Type, c.type);
    }
    // Item 2 has a single key, so there is nothing at the App Store position.
    EXPECT_EQ(Find(StoreCatalog::FromShopTable(shops, StoreKind::AppleAppStore), "gold.big"), nullptr)
        << "an item with no key for that store is not sold there";
}

}  // namespace
}  // namespace kx
