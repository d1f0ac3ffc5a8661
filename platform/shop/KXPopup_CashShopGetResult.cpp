/*
 * Picks one of three cells for a bought product, fills it from the shop table and the in-app
 * purchase products, and on hiding sends the cell's gold and material flying. OnShow keeps the
 * popup data in data_ until OnHide drops it. No field names the chosen cell: its active flag is
 * the record, which HideCells clears, OnShow sets on at most one cell, and FlyGoods and ShownCell
 * read back. OnHide therefore has to read the cells before it hides them.
 */
#include "platform/shop/KXPopup_CashShopGetResult.h"

#include "app/core/GameConstants.h"
#include "app/core/messages/UpdateUIAllByRewardMessage.h"
#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "field/goods/KXUIGoodsInfo.h"
#include "foundation/messaging/MessagePost.h"
#include "foundation/singleton/SingletonHelper.h"
#include "platform/purchase/KXIAPManager.h"
#include "tables/records/ShopRecords.h"

namespace kx {
namespace {

// Null when the shop table, the shop or the item in it is missing, so one check by the caller
// covers all three.
const KXShopItemData* FindShopItem(uint32_t shopUid, uint32_t shopItemUid) {
    const auto* shops = SingletonHelper<KXShopCategory>::Instance();
    const KXShopData* shop = shops == nullptr ? nullptr : shops->GetByID(shopUid);
    return shop == nullptr ? nullptr : shop->GetShopItemDataByID(shopItemUid);
}

// Empty text when there is no manager, it is not initialized yet, or it has no product for this
// item; the cell then shows no price.
std::string PriceOf(uint32_t shopItemUid) {
    const KXIAPManager* manager = KXIAPManager::Instance();
    const IapProductEntry* product =
        manager != nullptr && manager->IsInitialized() ? manager->GetByItemUID(shopItemUid) : nullptr;
    return product == nullptr ? "" : product->PriceText();
}

}  // namespace

bool KXPopup_CashShopGetResult::CanAcceptData(const PopupData* data) {
    return dynamic_cast<const CashShopGetResultData*>(data) != nullptr;
}

bool KXPopup_CashShopGetResult::OnShow(PopupData&) {
    data_ = std::dynamic_pointer_cast<CashShopGetResultData>(GetPopupData());
    if (!data_) {
        return false;
    }
    if (KXUISound* sound = m_Sound.Get()) {
        sound->Play();
    }
    // A cell left active from an earlier show would also be found by ShownCell and FlyGoods, so
    // all three are switched off before one is chosen.
    HideCells();
    const KXShopItemData* item = FindShopItem(data_->ShopUID, data_->ShopItemUID);
    // An unknown item still counts as a successful show: the popup opens with no cell, and nothing
    // flies when it closes.
    if (item == nullptr) {
        return true;
    }
    const bool once = item->ItemBuyType == ItemBuyType::Once;
    // The once-only test comes first, so a bundle that can be bought once goes to the once cell,
    // not the bundle cell. A type other than Bundle falls to the simple cell.
    KXUIInAppShopItemObject* cell = once                                           ? m_OnceItemObject.Get()
                                    : item->InAppShopType == InAppShopType::Bundle ? m_BundleItemObject.Get()
                                                                                   : m_SimpleItemObject.Get();
    if (cell == nullptr) {
        return true;
    }
    cell->Set({data_->ShopUID, data_->ShopItemUID, item->RewardID, PriceOf(data_->ShopItemUID), once,
               item->InAppShopType, item->ShopStickerType, item->IsRecommand});
    cell->SetActive(true);
    return true;
}

void KXPopup_CashShopGetResult::OnHide() {
    // Has to run before HideCells, because FlyGoods skips inactive cells.
    FlyGoods();
    HideCells();
    MessagePost::Post(std::make_shared<UpdateUIAllByRewardMessage>());
    data_.reset();
}

void KXPopup_CashShopGetResult::FlyGoods() const {
    for (const auto* ref : {&m_OnceItemObject, &m_BundleItemObject, &m_SimpleItemObject}) {
        const KXUIInAppShopItemObject* cell = ref->Get();
        if (cell == nullptr || !cell->GetActive()) {
            continue;
        }
        for (const auto& iconRef : cell->m_GoldShopReawrdItemList) {
            const KXUIGoldShopRewardItemObject* icon = iconRef.Get();
            // An item UID of 0 marks a reward icon that was cleared and holds no item.
            if (icon == nullptr || icon->ItemUID() == 0) {
                continue;
            }
            if (icon->ItemUID() == GameConstants::GoldItemUID) {
                // Gold starts from the picture itself when the icon has one, otherwise from the
                // icon's node; material starts from the node.
                const engine::ui::UISprite* picture = icon->m_IconSprite.Get();
                const engine::Vec3 from = picture != nullptr ? picture->GetTransform().GetPosition()
                                                             : icon->GetTransform().GetPosition();
                KXUIGoodsInfo::PlayGoldDirect(from, icon->ItemCount(), kGoldFlySeconds, [] {});
            } else if (icon->ItemUID() == GameConstants::MaterialItemUID) {
                KXUIGoodsInfo::PlayMaterialDirect(icon->GetTransform().GetPosition(), icon->ItemCount(),
                                                  kMaterialFlySeconds, [] {});
            }
        }
    }
}

KXUIInAppShopItemObject* KXPopup_CashShopGetResult::ShownCell() const {
    for (const auto* ref : {&m_OnceItemObject, &m_BundleItemObject, &m_SimpleItemObject}) {
        if (KXUIInAppShopItemObject* cell = ref->Get(); cell != nullptr && cell->GetActive()) {
            return cell;
        }
    }
    return nullptr;
}

void KXPopup_CashShopGetResult::HideCells() {
    for (const auto* ref : {&m_OnceItemObject, &m_BundleItemObject, &m_SimpleItemObject}) {
        if (KXUIInAppShopItemObject* cell = ref->Get()) {
            cell->SetActive(false);
        }
    }
}

void KXPopup_CashShopGetResult::RemapReferences(const engine::CloneMap& map) {
    KXPopupObject::RemapReferences(map);
    m_Sound = map.Remap(m_Sound);
    m_OnceItemObject = map.Remap(m_OnceItemObject);
    m_BundleItemObject = map.Remap(m_BundleItemObject);
    m_SimpleItemObject = map.Remap(m_SimpleItemObject);
}

}  // namespace kx
