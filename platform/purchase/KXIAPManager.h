#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "localserver/packets/GoldPackets.h"
#include "platform/purchase/CashProductInfo.h"
#include "platform/purchase/IStore.h"
#include "platform/purchase/ReceiptValidator.h"

namespace kx {

// The game's one door to the store. Every delivered purchase is checked (signature, product, a product
// the shop sells) before it goes to the game server as BuyCashItem; the server records the transaction
// with the grant in the account, and the purchase is confirmed to the store only once that account is
// on the disk. A purchase left between the two by a crash stays unconfirmed, so the store delivers it
// again at the next start, and the server then confirms it without a second grant. A paid purchase the
// game cannot grant now (a product it does not list, a server refusal) is held: never confirmed, the
// player told that it waits, tried again when the shop opens and at the next start.
class KXIAPManager : public engine::Cloneable<KXIAPManager>, public IStoreListener {
public:
    static constexpr const char* kNodeName = "IAPManager";
    static constexpr const char* kRetryCountKey = "0BAFF325-462D-4003-82D5-A057325C2122";
    static constexpr const char* kBuyLockName = "BuyProdect";
    // The most purchases one frame grants: a long backlog goes over several frames, each with one save
    // and one confirmation, so no frame stalls the game.
    static constexpr size_t kGrantsPerFrame = 100;
    // After this many refusals of one held purchase, support hears of it by mail.
    static constexpr int32_t kReportFailCount = 3;

    using InitializedCallback = std::function<void(bool)>;
    using SuccessCallback = std::function<void(const BuyCashItemResponse&)>;
    using FailureCallback = std::function<void(const std::string&)>;
    // Hooks into the screens around a purchase (the goods bar, the purchase lock); none by default.
    struct ScreenHooks {
        std::function<void()> StopGoodsUpdate;
        std::function<void()> StartGoodsUpdate;
        std::function<void(const std::string&)> ReleaseLock;
        // A paid purchase waits to be granted; the text says why.
        std::function<void(const std::string&)> ShowPurchaseWaiting;
    };

    static KXIAPManager* Instance();
    // The store and validator the next created manager works with.
    static void Wire(std::shared_ptr<IStore> store, std::shared_ptr<const ReceiptValidator> validator,
                     ScreenHooks hooks = {});

    void BuildProduct(std::vector<CashProductInfo> infos, InitializedCallback onInitialized,
                      SuccessCallback onSuccess, FailureCallback onFailure);
    void BuyProduct(uint32_t shopItemUid, SuccessCallback onSuccess, FailureCallback onFailure);
    const IapProductEntry* GetByItemUID(uint32_t shopItemUid) const;
    void RestoreTransactions(const std::function<void(bool)>& onResult);

    bool IsInitialized() const { return isInitialized_; }
    const std::vector<IapProductEntry>& Products() const { return products_; }
    size_t WaitingCount() const { return waiting_.size(); }
    // Granted purchases wait for their account to reach the disk before the store hears of them.
    bool IsAwaitingSave() const { return !awaitingSave_.empty(); }
    // Paid purchases that could not be granted yet, kept unconfirmed.
    size_t HeldCount() const { return held_.size(); }
    // Tries every held purchase again (the shop calls this when it opens).
    void RetryHeldPurchases();

    // The per-frame step: waiting purchases to the server (up to kGrantsPerFrame), then one save and one
    // confirmation for all that were granted.
    void Tick();

    void OnInitialized() override;
    void OnInitializeFailed(StoreInitializationFailure reason) override;
    StoreProcessingResult ProcessPurchase(const StorePurchase& purchase) override;
    void OnPurchaseFailed(const std::string& productId, StorePurchaseFailure reason) override;

    void Awake() override;
    void Update() override { Tick(); }
    void OnDestroy() override;

private:
    struct WaitingPurchase {
        StorePurchase Purchase;
        ValidatedReceipt Receipt;
        IapProductEntry Entry;
    };
    struct StoreFailure {
        std::string ProductId;
        StorePurchaseFailure Reason;
    };

    struct GrantedPurchase {
        WaitingPurchase Purchase;
        BuyCashItemResponse Response;
    };

    const IapProductEntry* FindByProductId(const std::string& productId) const;
    void SendToServer(const WaitingPurchase& purchase);
    void OnServerRefused(const WaitingPurchase& purchase, const BuyCashItemResponse& response);
    // Once the account holds every waiting grant on the disk: one confirmation for all, then each reported.
    void ConfirmSavedGrants();
    void FinishGranted(const GrantedPurchase& granted);
    void Hold(const StorePurchase& purchase, const std::string& reason);
    void SendPurchaseWaitingMail(const WaitingPurchase& purchase, const BuyCashItemResponse& response,
                                 int32_t failCount);
    void ReportFailure(const std::string& text);
    void ResetState();

    std::shared_ptr<IStore> store_;
    std::shared_ptr<const ReceiptValidator> validator_;
    ScreenHooks hooks_;
    bool isInitialized_ = false;
    bool isRestoring_ = false;
    std::vector<CashProductInfo> infos_;
    std::vector<IapProductEntry> products_;
    std::deque<WaitingPurchase> waiting_;
    int32_t inFlight_ = 0;
    std::vector<GrantedPurchase> awaitingSave_;
    std::vector<StorePurchase> held_;
    std::optional<StoreFailure> storeFailure_;
    InitializedCallback onInitialized_;
    SuccessCallback onSuccess_;
    FailureCallback onFailure_;
};

}  // namespace kx
