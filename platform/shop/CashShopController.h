#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "localserver/packets/GoldPackets.h"
#include "platform/purchase/KXIAPManager.h"
#include "platform/shop/InAppShopItemData.h"

namespace kx {

// The front of the in-app shop: asks the game server what may be sold, registers it with the store,
// opens the shop popup, starts purchases under an input lock and shows their results and errors.
class CashShopController {
public:
    static constexpr const char* kRestoreLockName = "RestoreTransactions";
    static constexpr float kBuyCancelDelaySec = 10.0f;
    static constexpr uint32_t kInitializeFailedText = 511234;
    static constexpr uint32_t kOnceAlreadyBoughtText = 633090;
    static constexpr uint32_t kRestoreFailedText = 632578;

    using ItemListCallback = std::function<void(bool, const std::vector<InAppShopItemData>*)>;

    static bool IsInitialized();
    static void Cache();
    static void BuildCashShopItemList(std::function<void(bool)> onResult);
    static void BuildProducts(const std::vector<uint32_t>& shopItemUids);
    static void GetShopItemList(const ItemListCallback& onResult);
    static std::vector<InAppShopItemData> BuildShopItemList();
    static const IapProductEntry* FindOnceProduct();
    static void OpenInAppShop() { ShowCashInAppShopUI(); }
    static void ShowCashInAppShopUI();
    static void UpdateShopUI(bool reposition);
    static void BuyProdect(uint32_t shopUid, uint32_t shopItemUid);
    static void RestoreTransaction();
    static void ProcessBuySuccess(const BuyCashItemResponse& response);
    static void ShowIapPurchasingInitializeFailedUI();
    static void ShowIapPurchasingUnknownErrorUI(const std::string& text);

    // The goods bar and purchase-lock hooks the purchase manager is wired with.
    static KXIAPManager::ScreenHooks ScreenHooks();
    // Forgets the waiters (tests).
    static void Reset();

private:
    static void NotifyWaiters(bool result);
    static void FinishBuy(const BuyCashItemResponse& response);
};

}  // namespace kx
