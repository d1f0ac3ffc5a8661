/*
 * A category holds shops by uid, and a shop owns its items in a list whose order matters to
 * GetShopItemDataByAt. Lookups come at two levels: KXShopData searches its own items, and
 * KXShopCategory searches across shops by relying on that method.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tables/DataCategory.h"
#include "tables/OrderedMap.h"
#include "tables/records/TableEnums.h"

namespace kx {

class KXShopItemData : public DataRow {
    KX_TAG_ROW()
public:
    uint32_t UID = 0;
    bool IsUseable = true;
    std::string Name;
    uint32_t NameUID = 0;
    std::string Desc;
    // The enum members below share their names with their types, so the types carry the kx::
    // prefix; without it the name would refer to the member.
    kx::ItemBuyType ItemBuyType = kx::ItemBuyType::Continue;
    kx::InAppShopType InAppShopType = kx::InAppShopType::Simple;
    kx::ShopStickerType ShopStickerType = kx::ShopStickerType::None;
    uint32_t RewardID = 0;
    int32_t BuyPriceAmount = 0;
    int32_t BuyPricesRiseAmount = 0;
    bool IsRecommand = false;
    std::vector<std::string> ShopItemKeys;
};

class KXShopData : public DataRow {
    KX_TAG_ROW()
public:
    KXShopItemData* GetShopItemDataByID(uint32_t uid) const;
    KXShopItemData* GetShopItemDataByAt(int32_t index) const;

    uint32_t UID = 0;
    kx::ShopType ShopType = kx::ShopType::InApp;
    // Owns the items. Pointers returned by the lookups stay valid while the item is in this list,
    // even if the vector reallocates, because the vector stores unique_ptr and not the rows
    // themselves.
    std::vector<std::unique_ptr<KXShopItemData>> ShopItemDatas;
};

class KXShopCategory : public DataCategory {
    KX_TAG_ROW()
public:
    KXShopCategory() = default;
    explicit KXShopCategory(std::string name) : DataCategory(std::move(name)) {}

    // Goes straight to the map by key, whereas GetByShopType has to scan. Both give null when
    // there is no such shop.
    KXShopData* GetByID(uint32_t uid) const { return Datas.Find(uid); }
    KXShopData* GetByShopType(ShopType type) const;
    KXShopItemData* GetShopItemDataByItemUID(uint32_t uid) const;
    // The bool tells a hit from a miss without relying on the shop uid, which is 0 after a miss.
    bool GetShopItemDataAndShopIDByItemUID(uint32_t uid, KXShopItemData** item, uint32_t* shopUid) const;

    OrderedMap<uint32_t, KXShopData> Datas;
};

}  // namespace kx
