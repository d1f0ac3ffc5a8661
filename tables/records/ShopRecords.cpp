/*
 * Binds the shop rows to their tag names and implements the lookups over them. The data has two
 * levels: the category maps a uid to a shop, and a shop owns an ordered list of items. Lookups by
 * item uid go through the shops in map order and let each shop search its own list, so their cost
 * grows with the total number of items. The results are plain pointers to rows that the shops and
 * the map own, and a miss is reported as null.
 */
#include "tables/records/ShopRecords.h"

#include "tables/TagTypeBuilder.h"

namespace kx {

using P = TagPropertyType;

// "Name" is the text member bound with Unstored, and the Translation entry for NameUID refers to
// it by that string, so the two spellings have to stay the same. Desc, in contrast, is bound as a
// plain string with no uid beside it.
KX_TAG_ROW_DEFINE(KXShopItemData,
                  TagTypeBuilder<KXShopItemData>("KXShopItemData", DataRow::StaticType())
                      .ClassTag("ShopItemData")
                      .Field(P::UniqueID, "UID", &KXShopItemData::UID)
                      .Field(P::Bool, "IsUseable", &KXShopItemData::IsUseable)
                      .Unstored("Name", &KXShopItemData::Name)
                      .Translation("NameUID", &KXShopItemData::NameUID, "Name")
                      .Field(P::String, "Desc", &KXShopItemData::Desc)
                      .Enum("ItemBuyType", &KXShopItemData::ItemBuyType)
                      .Enum("InAppShopType", &KXShopItemData::InAppShopType)
                      .Enum("ShopStickerType", &KXShopItemData::ShopStickerType)
                      .Field(P::UInt, "RewardID", &KXShopItemData::RewardID)
                      .Field(P::Int, "BuyPriceAmount", &KXShopItemData::BuyPriceAmount)
                      .Field(P::Int, "BuyPricesRiseAmount", &KXShopItemData::BuyPricesRiseAmount)
                      .Field(P::Bool, "IsRecommand", &KXShopItemData::IsRecommand)
                      .ValueList("ShopItemKeys", &KXShopItemData::ShopItemKeys))

KX_TAG_ROW_DEFINE(KXShopData, TagTypeBuilder<KXShopData>("KXShopData", DataRow::StaticType())
                                  .ClassTag("ShopData")
                                  .Field(P::UniqueID, "UID", &KXShopData::UID)
                                  .Enum("ShopType", &KXShopData::ShopType)
                                  .RowList("ShopItemDatas", &KXShopData::ShopItemDatas))

KX_TAG_ROW_DEFINE(KXShopCategory, TagTypeBuilder<KXShopCategory>("KXShopCategory", DataRow::StaticType())
                                      .CategoryTag("ShopCategory")
                                      .Map("Datas", &KXShopCategory::Datas))

KXShopItemData* KXShopData::GetShopItemDataByID(uint32_t uid) const {
    // A linear search that stops at the first match, so of two items with the same uid the later
    // one is never returned. The null test lets the search pass over an empty slot in the list.
    for (const auto& item : ShopItemDatas) {
        if (item && item->UID == uid) {
            return item.get();
        }
    }
    return nullptr;
}

// Looks up by position in the list, not by uid. With three items, index 2 gives the last one,
// while -1 and 3 both give null.
KXShopItemData* KXShopData::GetShopItemDataByAt(int32_t index) const {
    // The sign is tested before the cast, so the comparison with size() is made between unsigned
    // values that are known to be in range for the type.
    if (index < 0 || static_cast<size_t>(index) >= ShopItemDatas.size()) {
        return nullptr;
    }
    return ShopItemDatas[static_cast<size_t>(index)].get();
}

// Datas is keyed by uid and not by shop type, so this has to scan. If several shops share a type,
// the first in map order is returned and the others can be reached only by uid.
KXShopData* KXShopCategory::GetByShopType(ShopType type) const {
    for (const auto& [uid, shop] : Datas) {
        if (shop->ShopType == type) {
            return shop.get();
        }
    }
    return nullptr;
}

// Runs the combined lookup and drops the shop uid, so both methods agree on which item wins when a
// uid occurs in more than one shop.
KXShopItemData* KXShopCategory::GetShopItemDataByItemUID(uint32_t uid) const {
    KXShopItemData* item = nullptr;
    uint32_t shopUid = 0;
    GetShopItemDataAndShopIDByItemUID(uid, &item, &shopUid);
    return item;
}

// Both output pointers must be valid, because they are written on success and on failure alike.
// Take shop 1 with items 10 and 11, and shop 2 with item 20: uid 20 misses in shop 1, matches in
// shop 2 and gives that item, shop uid 2 and true. Uid 30 gives null, 0 and false.
bool KXShopCategory::GetShopItemDataAndShopIDByItemUID(uint32_t uid, KXShopItemData** item,
                                                       uint32_t* shopUid) const {
    // The first shop that has the item ends the search. The uid handed back is the one stored in
    // the shop row, not the map key.
    for (const auto& [key, shop] : Datas) {
        if (KXShopItemData* found = shop->GetShopItemDataByID(uid)) {
            *item = found;
            *shopUid = shop->UID;
            return true;
        }
    }
    *item = nullptr;
    *shopUid = 0;
    return false;
}

}  // namespace kx
