/*
 * Links the shop tables, the game server, the purchase manager and the popups.
 * BuildCashShopItemList asks the server for sellable items, BuildProducts turns them into store
 * products, and NotifyWaiters answers everyone who waited. BuyProdect then starts a purchase,
 * whose success passes through ProcessBuySuccess and FinishBuy to the goods bar, the message bus
 * and the open shop. The list of waiters is the shared state: while it holds an entry, a build is
 * taken to be running. Manager, tables and locker are looked up at each use and may be null.
 */
#include "platform/shop/CashShopController.h"

#include <memory>

#include "app/core/input/KXInputLocker.h"
#include "app/core/messages/InAppShopBuySuccessMessage.h"
#include "field/goods/KXUIGoodsInfo.h"
#include "foundation/messaging/MessagePost.h"
#include "foundation/singleton/SingletonHelper.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "localserver/server/ServerRequestApi.h"
#include "platform/purchase/StoreHelper.h"
#include "platform/shop/CashShopResultData.h"
#include "platform/shop/KXPopup_InAppShop.h"
#include "popups/core/helper/PopupHelper.h"
#include "tables/records/RewardDropRecords.h"
#include "tables/records/ShopRecords.h"

namespace kx {
namespace {

std::vector<std::function<void(bool)>>& Waiters() {
    static std::vector<std::function<void(bool)>> waiters;
    return waiters;
}

KXIAPManager* Manager() {
    return KXIAPManager::Instance();
}

const KXShopCategory* Shops() {
    return SingletonHelper<KXShopCategory>::Instance();
}

KXInputLocker* Locker() {
    return SingletonHelper<KXInputLocker>::Instance();
}

// Pads to at least two digits: 7 gives "07", 12 gives "12" and 100 stays "100".
std::string TwoDigits(size_t value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// The reward's display name of a shop item, for the title of its failure popup.
std::string FailureTitle(uint32_t shopItemUid) {
    // Follows item, then reward, then name; a gap at any step, including tables that do not exist,
    // ends in the title "Error".
    const KXShopItemData* item =
        Shops() == nullptr ? nullptr : Shops()->GetShopItemDataByItemUID(shopItemUid);
    const auto* drops = SingletonHelper<KXRewardDropCategory>::Instance();
    const KXRewardDropBase* drop =
        item == nullptr || drops == nullptr ? nullptr : drops->GetByID(item->RewardID);
    return drop == nullptr ? "Error" : drop->DisplayName;
}

}  // namespace

bool CashShopController::IsInitialized() {
    return Manager() != nullptr && Manager()->IsInitialized();
}

void CashShopController::Cache() {
    if (!IsInitialized()) {
        // The callback does nothing but must be callable, since NotifyWaiters invokes each waiter
        // without checking it.
        BuildCashShopItemList([](bool) {});
    }
}

void CashShopController::BuildCashShopItemList(std::function<void(bool)> onResult) {
    if (IsInitialized()) {
        return onResult(true);
    }
    // Queued before the size is checked: the first caller sees 1 and sends the request, a second
    // one sees 2 and only waits.
    Waiters().push_back(std::move(onResult));
    if (Waiters().size() > 1) {
        return;  // a run is in flight; its end answers this caller too
    }
    ServerRequestApi::GetCashShopItemList([](ServerPacket& packet) {
        auto& response = static_cast<GetCashShopItemListResponse&>(packet);
        // On success the waiters stay queued, because the run ends only when the products are
        // built; a failure ends it here.
        if (response.IsSuccess && Manager() != nullptr) {
            BuildProducts(response.UsableShopItemList);
        } else {
            NotifyWaiters(false);
        }
    });
}

void CashShopController::NotifyWaiters(bool result) {
    // The list is emptied before any waiter runs. A waiter that calls BuildCashShopItemList again
    // then starts a new run, and cannot change the vector being looped over. The clear is needed
    // because a moved-from vector has no guaranteed content.
    std::vector<std::function<void(bool)>> waiters = std::move(Waiters());
    Waiters().clear();
    for (const auto& waiter : waiters) {
        waiter(result);
    }
}

void CashShopController::BuildProducts(const std::vector<uint32_t>& shopItemUids) {
    const StoreKind store = StoreHelper::GetStoreKind();
    std::vector<CashProductInfo> infos;
    for (size_t i = 0; i < shopItemUids.size(); ++i) {
        KXShopItemData* item = nullptr;
        uint32_t shopUid = 0;
        if (Shops() == nullptr ||
            !Shops()->GetShopItemDataAndShopIDByItemUID(shopItemUids[i], &item, &shopUid)) {
            // An item the tables do not know is skipped, but still uses up its position: if the
            // second of three is unknown, the editor ids are dummyProduct_01 and dummyProduct_03.
            continue;
        }
        CashProductInfo info{shopUid, item->UID, "", false};
        if (store == StoreKind::Editor) {
            info.ProductId = "dummyProduct_" + TwoDigits(i + 1);
        } else {
            // The enum value serves as the index into the item's keys: 0 for Google Play, 1 for
            // the App Store. Reordering StoreKind would pick the wrong ids. A key missing from the
            // list leaves the id empty.
            const size_t index = static_cast<size_t>(store);
            info.ProductId = index < item->ShopItemKeys.size() ? item->ShopItemKeys[index] : "";
            // Only the App Store gets once-only items marked as non-consumable; on Google Play and
            // in the editor the flag stays false.
            info.IsNonConsumable =
                store == StoreKind::AppleAppStore && item->ItemBuyType == ItemBuyType::Once;
        }
        infos.push_back(std::move(info));
    }
    // The run must end here too, or the waiters would stay queued and later callers would join
    // them without a new request being sent.
    if (Manager() == nullptr) {
        return NotifyWaiters(false);
    }
    Manager()->BuildProduct(std::move(infos), &CashShopController::NotifyWaiters,
                            &CashShopController::ProcessBuySuccess, nullptr);
}

void CashShopController::GetShopItemList(const ItemListCallback& onResult) {
    if (!IsInitialized()) {
        return onResult(false, nullptr);
    }
    // The callback receives the address of this local list, so it must copy whatever it needs
    // after returning.
    const std::vector<InAppShopItemData> items = BuildShopItemList();
    onResult(true, &items);
}

std::vector<InAppShopItemData> CashShopController::BuildShopItemList() {
    std::vector<InAppShopItemData> items;
    items.reserve(32);
    if (Manager() == nullptr || Shops() == nullptr) {
        return items;
    }
    // One flag covers all once-only items: when it is set, each of them disappears from the list.
    const bool onceDone = LocalUserDataRules::IsOncePurchaseDone();
    for (const IapProductEntry& product : Manager()->Products()) {
        const KXShopData* shop = Shops()->GetByID(product.ShopUID);
        // A product stays out if its shop is gone from the tables or is not an in-app shop; the
        // item itself must also exist and be usable.
        if (shop == nullptr || shop->ShopType != ShopType::InApp) {
            continue;
        }
        const KXShopItemData* item = shop->GetShopItemDataByID(product.ShopItemUID);
        if (item == nullptr || !item->IsUseable) {
            continue;
        }
        const bool once = item->ItemBuyType == ItemBuyType::Once;
        if (once && onceDone) {
            continue;
        }
        items.push_back({product.ShopUID, product.ShopItemUID, item->RewardID, product.PriceText(), once,
                         item->InAppShopType, item->ShopStickerType, item->IsRecommand});
    }
    return items;
}

// Gives the first product whose item is bought once, or null. Unlike BuildShopItemList it ignores
// the shop type, IsUseable and whether that purchase was already made.
const IapProductEntry* CashShopController::FindOnceProduct() {
    if (Manager() == nullptr || Shops() == nullptr) {
        return nullptr;
    }
    for (const IapProductEntry& product : Manager()->Products()) {
        const KXShopItemData* item = Shops()->GetShopItemDataByItemUID(product.ShopItemUID);
        if (item != nullptr && item->ItemBuyType == ItemBuyType::Once) {
            return &product;
        }
    }
    return nullptr;
}

void CashShopController::ShowCashInAppShopUI() {
    // Purchases paid but not granted yet get another try whenever the shop opens.
    if (Manager() != nullptr) {
        Manager()->RetryHeldPurchases();
    }
    // A shop that is already on screen is refreshed in place; otherwise a new request opens it.
    if (auto* popup = PopupHelper::GetPopup<KXPopup_InAppShop>(PopupKind::InAppShop);
        popup != nullptr && PopupHelper::IsPopupShown(PopupKind::InAppShop)) {
        return popup->UpdateUIState(true);
    }
    auto data = std::make_shared<InAppShopData>();
    data->SetCallbacks([](PopupData&) {}, [](PopupData&) {});
    PopupHelper::OpenPopup(data);
}

void CashShopController::UpdateShopUI(bool reposition) {
    if (auto* popup = PopupHelper::GetPopup<KXPopup_InAppShop>(PopupKind::InAppShop);
        popup != nullptr && PopupHelper::IsPopupShown(PopupKind::InAppShop)) {
        popup->UpdateUIState(reposition);
    }
}

void CashShopController::BuyProdect(uint32_t shopUid, uint32_t shopItemUid) {
    if (!IsInitialized()) {
        return ShowIapPurchasingInitializeFailedUI();
    }
    // The lock is taken before the purchase starts, so that a failure reported from within
    // BuyProduct still finds it in place to release.
    if (KXInputLocker* locker = Locker()) {
        locker->NetLock(
            KXIAPManager::kBuyLockName, [] {}, kBuyCancelDelaySec);
    }
    // The failure callback captures the item id by value, because it may run after this function
    // has returned. It unlocks input before showing the error.
    Manager()->BuyProduct(shopItemUid, &CashShopController::ProcessBuySuccess,
                          [shopItemUid](const std::string& text) {
                              if (KXInputLocker* locker = Locker()) {
                                  locker->NetUnLock(KXIAPManager::kBuyLockName);
                              }
                              PopupHelper::ShowPurchasingFailedUI(FailureTitle(shopItemUid), text);
                          });
}

void CashShopController::RestoreTransaction() {
    if (LocalUserDataRules::IsOncePurchaseDone()) {
        PopupHelper::ShowCommonPopupAutoHide(PopupHelper::Text(kOnceAlreadyBoughtText), {0, 0, 0}, false);
        return;
    }
    // Restoring is done only for the App Store; with another store, or without a manager, the call
    // ends silently and takes no lock.
    if (StoreHelper::GetStoreKind() != StoreKind::AppleAppStore || Manager() == nullptr) {
        return;
    }
    if (KXInputLocker* locker = Locker()) {
        locker->NetLock(kRestoreLockName, nullptr, 0);
    }
    // Both outcomes release the lock, but only a failure shows a popup from here.
    Manager()->RestoreTransactions([](bool ok) {
        if (KXInputLocker* locker = Locker()) {
            locker->NetUnLock(kRestoreLockName);
        }
        if (!ok) {
            PopupHelper::ShowCommonPopupAutoHide(PopupHelper::Text(kRestoreFailedText), {0, 0, 0}, false);
        }
    });
}

void CashShopController::ProcessBuySuccess(const BuyCashItemResponse& response) {
    auto data = std::make_shared<CashShopGetResultData>();
    data->ShopUID = response.ShopUID;
    data->ShopItemUID = response.ShopItemUID;
    data->IsAdsRemoved = response.IsAdsRemoved;
    // The popup's callbacks can run after the caller's response is gone, so each captures a copy.
    // Both are wired to FinishBuy, so either way of ending the popup completes the purchase on
    // screen.
    const BuyCashItemResponse copy = response;
    data->SetCallbacks([copy](PopupData&) { FinishBuy(copy); }, [copy](PopupData&) { FinishBuy(copy); });
    // Without the result popup the purchase still ends: the bar and the shop catch up at once.
    if (!PopupHelper::OpenPopup(data)) {
        FinishBuy(response);
    }
}

// Runs after the result popup, or at once if that did not open. The posted message carries the
// reward to its listeners; KXPopup_AdsBuyInduce closes on it.
void CashShopController::FinishBuy(const BuyCashItemResponse& response) {
    KXUIGoodsInfo::StartGoodsUIUpdate();
    auto message = std::make_shared<InAppShopBuySuccessMessage>();
    message->Reward = response.RewardInfo;
    message->AdsRemoved = response.IsAdsRemoved;
    MessagePost::Post(message);
    UpdateShopUI(response.IsAdsRemoved);
}

void CashShopController::ShowIapPurchasingInitializeFailedUI() {
    PopupHelper::ShowErrorPopup(PopupHelper::Text(PopupHelper::kErrorTitleText),
                                PopupHelper::Text(kInitializeFailedText), [] {});
}

void CashShopController::ShowIapPurchasingUnknownErrorUI(const std::string& text) {
    PopupHelper::ShowErrorPopup(PopupHelper::Text(PopupHelper::kErrorTitleText), text, [] {});
}

// The hooks are filled by position: stop the goods bar, start it, unlock by name, show the waiting
// popup. The first two have the same form, so swapping them could go unnoticed by the compiler.
KXIAPManager::ScreenHooks CashShopController::ScreenHooks() {
    return {&KXUIGoodsInfo::StopGoodsUIUpdate, &KXUIGoodsInfo::StartGoodsUIUpdate,
            [](const std::string& name) {
                if (KXInputLocker* locker = Locker()) {
                    locker->NetUnLock(name);
                }
            },
            [](const std::string& reason) { PopupHelper::ShowPurchaseWaitingUI(reason); }};
}

void CashShopController::Reset() {
    // The dropped waiters are not answered, and with the list empty the next build sends its own
    // request.
    Waiters().clear();
}

}  // namespace kx
