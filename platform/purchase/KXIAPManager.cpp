/*
 * Carries a store purchase from the buy request to a saved grant. BuildProduct registers the
 * products, and the store answers through the listener methods. ProcessPurchase checks the receipt
 * and queues the purchase; Tick sends queued purchases to the server, saves the granted ones and
 * only then confirms them to the store. Refused or unlisted purchases stay unconfirmed in a held
 * list until RetryHeldPurchases puts them through the same checks again. Wire must run before
 * Awake, which copies the wiring into the instance.
 */
#include "platform/purchase/KXIAPManager.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "app/core/GameConstants.h"
#include "engine/PlayerPrefs.h"
#include "foundation/env/AppEnvironment.h"
#include "foundation/singleton/SingletonHelper.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "localserver/save/LocalSaveManager.h"
#include "localserver/server/ServerRequestApi.h"
#include "localserver/state/UserAccountData.h"
#include "localserver/state/UserDataStore.h"
#include "localserver/state/UserProgressQuery.h"
#include "platform/core/AnalyticsService.h"
#include "platform/mail/SupportMailer.h"
#include "platform/purchase/StoreHelper.h"

namespace kx {
namespace {

struct Wiring {
    std::shared_ptr<IStore> store;
    std::shared_ptr<const ReceiptValidator> validator;
    KXIAPManager::ScreenHooks hooks;
};

// Lives outside the manager so that it can be filled before an instance exists.
Wiring& Wired() {
    static Wiring wiring;
    return wiring;
}

std::string UserId() {
    return LocalSaveManager::Get().GetAccount().UserData.UserID;
}

// Pads to at least four digits and never cuts: 7 gives "0007", 12345 gives "12345". The buffer
// holds the longest int32_t with its sign.
std::string FourDigits(int32_t value) {
    char text[16];
    std::snprintf(text, sizeof(text), "%04d", value);
    return text;
}

const char* PlaceName(UserPlace place) {
    switch (place) {
        case UserPlace::Field:
            return "Field";
        case UserPlace::NormalIngame:
            return "NormalIngame";
        case UserPlace::RandomIngame:
            return "RandomIngame";
        case UserPlace::None:
            break;
    }
    // Reached for None and for a number outside the enum. Without a default case the compiler can
    // warn about a new place.
    return "None";
}

// Hooks are optional, and calling an empty std::function would throw.
void Call(const std::function<void()>& hook) {
    if (hook) {
        hook();
    }
}

}  // namespace

KXIAPManager* KXIAPManager::Instance() {
    return SingletonHelper<KXIAPManager>::Instance();
}

void KXIAPManager::Wire(std::shared_ptr<IStore> store, std::shared_ptr<const ReceiptValidator> validator,
                        ScreenHooks hooks) {
    Wired() = {std::move(store), std::move(validator), std::move(hooks)};
}

void KXIAPManager::Awake() {
    store_ = Wired().store;
    validator_ = Wired().validator;
    hooks_ = Wired().hooks;
}

void KXIAPManager::OnDestroy() {
    ResetState();
}

void KXIAPManager::BuildProduct(std::vector<CashProductInfo> infos, InitializedCallback onInitialized,
                                SuccessCallback onSuccess, FailureCallback onFailure) {
    if (!onInitialized) {
        // Without this callback nothing is started or stored, not even the other two callbacks.
        return;
    }
    if (isInitialized_) {
        // A repeated call only reports success: the new product list and the new purchase
        // callbacks are not taken over.
        return onInitialized(true);
    }
    // Everything is stored before Initialize, because the store may call the listener back from
    // inside that call, and OnInitialized reads infos_.
    onInitialized_ = std::move(onInitialized);
    onSuccess_ = std::move(onSuccess);
    onFailure_ = std::move(onFailure);
    infos_ = std::move(infos);
    if (store_ == nullptr || validator_ == nullptr) {
        return OnInitializeFailed(StoreInitializationFailure::PurchasingUnavailable);
    }
    std::vector<StoreProductDefinition> definitions;
    for (const CashProductInfo& info : infos_) {
        definitions.push_back({info.ProductId, info.IsNonConsumable ? StoreProductType::NonConsumable
                                                                    : StoreProductType::Consumable});
    }
    store_->Initialize(definitions, this);
}

void KXIAPManager::OnInitialized() {
    isInitialized_ = true;
    // The list becomes the overlap of what the shop wants and what the store sells. With A, B and
    // C wanted, and the store offering B and D but listing C as unavailable, only B remains.
    // Clearing it ends the life of entry pointers handed out earlier.
    products_.clear();
    for (const StoreProduct& product : store_->Products()) {
        if (!product.AvailableToPurchase) {
            continue;
        }
        auto info = std::find_if(infos_.begin(), infos_.end(), [&](const CashProductInfo& i) {
            return i.ProductId == product.Definition.Id;
        });
        if (info != infos_.end()) {
            products_.push_back({product, info->ShopUID, info->ShopItemUID});
        }
    }
    if (onInitialized_) {
        onInitialized_(true);
    }
}

void KXIAPManager::OnInitializeFailed(StoreInitializationFailure reason) {
    // Of the failure reasons, just this one is mailed, with the installer name and install mode to
    // narrow down the cause.
    if (reason == StoreInitializationFailure::NoProductsAvailable) {
        const std::string body = std::string(StoreInitializationFailureName(reason)) + "\n" +
                                 AppEnvironment::InstallerName + "\n" +
                                 std::to_string(static_cast<int>(AppEnvironment::InstallMode));
        SupportMailer::QueueMail(UserId(), "", LocalUserDataRules::FormatErrorText(body), false,
                                 "IAP Initialize Failed");
    }
    if (auto callback = onInitialized_) {
        callback(false);
    }
    // Comes after the callback and clears isInitialized_, so a later BuildProduct starts from the
    // beginning.
    ResetState();
}

// The store, the validator and the hooks stay, so BuildProduct can run again without a new Awake.
void KXIAPManager::ResetState() {
    onInitialized_ = nullptr;
    onSuccess_ = nullptr;
    onFailure_ = nullptr;
    isInitialized_ = false;
    infos_.clear();
    products_.clear();
    waiting_.clear();
    held_.clear();
    inFlight_ = 0;
    storeFailure_.reset();
}

// The pointer leads into products_ and holds only until that list changes; null means the store
// did not confirm the item.
const IapProductEntry* KXIAPManager::GetByItemUID(uint32_t shopItemUid) const {
    auto it = std::find_if(products_.begin(), products_.end(),
                           [&](const IapProductEntry& e) { return e.ShopItemUID == shopItemUid; });
    return it == products_.end() ? nullptr : &*it;
}

const IapProductEntry* KXIAPManager::FindByProductId(const std::string& productId) const {
    auto it = std::find_if(products_.begin(), products_.end(),
                           [&](const IapProductEntry& e) { return e.ProductId() == productId; });
    return it == products_.end() ? nullptr : &*it;
}

void KXIAPManager::BuyProduct(uint32_t shopItemUid, SuccessCallback onSuccess, FailureCallback onFailure) {
    // These replace the callbacks from BuildProduct, even when empty, and also serve purchases the
    // store delivers later on its own.
    onSuccess_ = std::move(onSuccess);
    onFailure_ = std::move(onFailure);
    const IapProductEntry* entry = GetByItemUID(shopItemUid);
    if (entry == nullptr || store_ == nullptr) {
        return ReportFailure(PurchaseFailTypeName(PurchaseFailType::NotExistProductItem));
    }
    // Returns without a result: success arrives through ProcessPurchase, failure through
    // OnPurchaseFailed.
    store_->InitiatePurchase(entry->ProductId());
}

void KXIAPManager::RestoreTransactions(const std::function<void(bool)>& onResult) {
    // Only the Apple store restores; purchases of this store come again through ProcessPurchase.
    if (onResult) {
        onResult(false);
    }
}

StoreProcessingResult KXIAPManager::ProcessPurchase(const StorePurchase& purchase) {
    if (purchase.ProductId.empty() || purchase.Receipt.empty()) {
        ReportFailure(PurchaseFailTypeName(PurchaseFailType::NotExistProductItem));
        return StoreProcessingResult::Complete;
    }
    // The validator is set by now, since BuildProduct does not start the store without one.
    ValidatedReceipt receipt = validator_->Validate(purchase.Receipt);
    // The signed record must be of this very purchase: a valid receipt of a cheaper product or of
    // another transaction grants nothing.
    if (!receipt.IsValid || receipt.ProductId != purchase.ProductId ||
        receipt.TransactionId != purchase.TransactionId) {
        ReportFailure(PurchaseFailTypeName(PurchaseFailType::LocalReceiptCheckFailed));
        return StoreProcessingResult::Complete;
    }
    const IapProductEntry* entry = FindByProductId(purchase.ProductId);
    if (entry == nullptr) {
        // Paid for, but not a product this start lists: finishing it now would take the money and
        // grant nothing.
        Hold(purchase, PurchaseFailTypeName(PurchaseFailType::NotExistProductItem));
        return StoreProcessingResult::Pending;
    }
    // The once-only rule needs all three conditions: the Apple store, this one item, and an
    // earlier purchase on record. On other stores the item passes through.
    if (StoreHelper::GetStoreKind() == StoreKind::AppleAppStore &&
        entry->ShopItemUID == GameConstants::OnceItemUID && LocalUserDataRules::IsOncePurchaseDone()) {
        ReportFailure(PurchaseFailTypeName(PurchaseFailType::AlreadyBuyOnceShopItem));
        return StoreProcessingResult::Complete;
    }
    // The entry is copied, because products_ may be rebuilt before the server answers. Pending
    // keeps the transaction open in the store until ConfirmSavedGrants has saved the grant.
    waiting_.push_back({purchase, std::move(receipt), *entry});
    return StoreProcessingResult::Pending;
}

// Only notes the failure, as the store may call from inside its own calls; Tick reports it. A
// second failure before that replaces the first.
void KXIAPManager::OnPurchaseFailed(const std::string& productId, StorePurchaseFailure reason) {
    storeFailure_ = StoreFailure{productId, reason};
}

void KXIAPManager::RetryHeldPurchases() {
    // The list is emptied first because ProcessPurchase may hold a purchase again, which would
    // otherwise grow the vector during the loop.
    const std::vector<StorePurchase> held = std::move(held_);
    held_.clear();
    for (const StorePurchase& purchase : held) {
        ProcessPurchase(purchase);
    }
}

void KXIAPManager::Tick() {
    // A failed write leaves the grants unconfirmed; they are tried again on the next frame.
    ConfirmSavedGrants();
    // No new batch starts while an answer or a save is outstanding, so one save covers a whole
    // batch.
    if (IsAwaitingSave() || inFlight_ > 0) {
        return;
    }
    if (!waiting_.empty()) {
        // Limits the work of one frame. If kGrantsPerFrame were 3, five waiting purchases would go
        // out as 3 and, on a later tick, 2.
        const size_t count = std::min(waiting_.size(), kGrantsPerFrame);
        std::vector<WaitingPurchase> batch(std::make_move_iterator(waiting_.begin()),
                                           std::make_move_iterator(waiting_.begin() + count));
        // Taken off the queue before sending, so that anything queued during the sends does not
        // disturb the loop.
        waiting_.erase(waiting_.begin(), waiting_.begin() + count);
        for (const WaitingPurchase& purchase : batch) {
            SendToServer(purchase);
        }
        // Answers that have already arrived are saved and confirmed in this same frame.
        return ConfirmSavedGrants();
    }
    // Reached only with nothing waiting, so queued purchases are handled before a failure is
    // reported.
    if (storeFailure_) {
        const StoreFailure failure = *storeFailure_;
        // Cleared before the hooks and callbacks run, so a new failure they cause is kept for the
        // next tick.
        storeFailure_.reset();
        if (failure.Reason == StorePurchaseFailure::DuplicateTransaction) {
            // Makes the next BuildProduct initialize the store again, which then delivers the
            // purchases it still holds unconfirmed.
            isInitialized_ = false;
        }
        if (hooks_.ReleaseLock) {
            hooks_.ReleaseLock(kBuyLockName);
        }
        ReportFailure(StorePurchaseFailureName(failure.Reason));
    }
}

void KXIAPManager::SendToServer(const WaitingPurchase& purchase) {
    // Counted before the request, so the count stays right even if the answer comes inside the
    // call.
    ++inFlight_;
    Call(hooks_.StopGoodsUpdate);
    if (hooks_.ReleaseLock) {
        hooks_.ReleaseLock(kBuyLockName);
    }
    const int32_t productType = static_cast<int32_t>(purchase.Entry.Product.Definition.Type);
    // The callback owns a copy of the purchase, because the caller's batch is gone once Tick
    // returns. The cast below relies on this request being answered with a BuyCashItemResponse.
    ServerRequestApi::BuyCashItem(purchase.Purchase.ProductId, purchase.Purchase.Receipt, productType,
                                  purchase.Entry.ShopUID, purchase.Entry.ShopItemUID,
                                  purchase.Receipt.Signature, purchase.Receipt.PurchaseJson,
                                  [this, purchase](ServerPacket& packet) {
                                      --inFlight_;
                                      auto& response = static_cast<BuyCashItemResponse&>(packet);
                                      if (response.IsSuccess) {
                                          // The store hears of it only once the grant is on the disk.
                                          awaitingSave_.push_back({purchase, response});
                                      } else {
                                          OnServerRefused(purchase, response);
                                      }
                                  });
}

void KXIAPManager::ConfirmSavedGrants() {
    // The order of the tests matters: SaveNow runs only when there are grants and no answer is
    // still due. If it fails, awaitingSave_ stays as it is.
    if (awaitingSave_.empty() || inFlight_ > 0 || !LocalSaveManager::Get().SaveNow()) {
        return;
    }
    // Taken out before the store and the callbacks are called, so that a grant added meanwhile is
    // not lost or finished twice.
    const std::vector<GrantedPurchase> granted = std::move(awaitingSave_);
    awaitingSave_.clear();
    std::vector<std::string> transactions;
    transactions.reserve(granted.size());
    for (const GrantedPurchase& g : granted) {
        transactions.push_back(g.Purchase.Purchase.TransactionId);
    }
    // One saved batch resets the count of refusals, whichever purchases were refused before.
    engine::PlayerPrefs::SetInt(kRetryCountKey, 0);
    engine::PlayerPrefs::Save();
    store_->ConfirmPendingPurchases(transactions);
    for (const GrantedPurchase& g : granted) {
        FinishGranted(g);
    }
}

void KXIAPManager::FinishGranted(const GrantedPurchase& granted) {
    const WaitingPurchase& purchase = granted.Purchase;
    const BuyCashItemResponse& response = granted.Response;
    const StoreProduct& product = purchase.Entry.Product;
    AnalyticsService::LogPayment(product.Title, product.Definition.Id, 1, purchase.Entry.Price(),
                                 product.CurrencyCode, purchase.Purchase.TransactionId, {});
    if (response.IsAlreadyGranted) {
        // Granted and reported in an earlier run; the player gets nothing twice.
        Call(hooks_.StartGoodsUpdate);
        return;
    }
    const std::string receipt = StoreHelper::EncryptReceipt(purchase.Purchase.Receipt);
    std::string subject = "Purchase Success";
    // The flag is used up by the first new grant, which gets the restore subject and skips the
    // purchase event below.
    if (isRestoring_) {
        isRestoring_ = false;
        subject = "Purchase Restore";
    } else {
        const UserDataStore* store = UserDataStore::Instance();
        // The store or its account section may be missing; the event then carries "None" and
        // "0000".
        const UserAccountData* account = store == nullptr ? nullptr : store->GetSection<UserAccountData>();
        AnalyticsService::LogEvent(
            "chk_BuyPurchase", {{"ShopItemID", std::to_string(purchase.Entry.ShopItemUID)},
                                {"BestClearLevel", FourDigits(UserProgressQuery::GetBestClearLevel())},
                                {"Place", PlaceName(account == nullptr ? UserPlace::None : account->Place)},
                                {"FieldLevel", FourDigits(account == nullptr ? 0 : account->PlaceLevel)}});
    }
    SupportMailer::QueueMail(UserId(), "", receipt, true, subject);
    if (onSuccess_) {
        onSuccess_(response);
    }
}

void KXIAPManager::OnServerRefused(const WaitingPurchase& purchase, const BuyCashItemResponse& response) {
    Call(hooks_.StartGoodsUpdate);
    const std::string typeName = PurchaseFailTypeName(response.ErrorCode);
    // Kept in the preferences, so refusals add up across restarts and across different purchases.
    const int32_t failCount = engine::PlayerPrefs::GetInt(kRetryCountKey, 0) + 1;
    engine::PlayerPrefs::SetInt(kRetryCountKey, failCount);
    engine::PlayerPrefs::Save();
    // Tests for equality, not for at least, so one run of refusals sends a single mail: later ones
    // go past the number until a saved grant resets it.
    if (failCount == kReportFailCount) {
        SendPurchaseWaitingMail(purchase, response, failCount);
    }
    // However often it is refused, a paid purchase is never finished without its grant.
    Hold(purchase.Purchase, typeName);
}

// Keeps the purchase for RetryHeldPurchases and frees the buy lock, so the screen is not blocked
// meanwhile. It shows the waiting notice instead of calling onFailure_.
void KXIAPManager::Hold(const StorePurchase& purchase, const std::string& reason) {
    held_.push_back(purchase);
    AnalyticsService::LogEvent("dev_ByProductFailed", {{"UID", UserId()}, {"FailedText", reason}});
    if (hooks_.ReleaseLock) {
        hooks_.ReleaseLock(kBuyLockName);
    }
    if (hooks_.ShowPurchaseWaiting) {
        hooks_.ShowPurchaseWaiting(reason);
    }
}

// The body carries the receipt in its encrypted form, with the server's error and the refusal
// count.
void KXIAPManager::SendPurchaseWaitingMail(const WaitingPurchase& purchase,
                                           const BuyCashItemResponse& response, int32_t failCount) {
    const std::string body = "UserID : " + UserId() + "\nAuthID : \nReceiptEncrypt : " +
                             StoreHelper::EncryptReceipt(purchase.Purchase.Receipt) +
                             "\nFailed Type : " + PurchaseFailTypeName(response.ErrorCode) +
                             "\nFailed Text :" + response.ErrorMessage +
                             "\nFailed State : " + std::to_string(response.ResultCode) +
                             "\nFailed Count : " + std::to_string(failCount);
    SupportMailer::QueueMail(UserId(), "", LocalUserDataRules::FormatErrorText(body), true,
                             "Purchase Waiting");
}

// The event is logged even when no callback is set, as can happen after ResetState.
void KXIAPManager::ReportFailure(const std::string& text) {
    AnalyticsService::LogEvent("dev_ByProductFailed", {{"UID", UserId()}, {"FailedText", text}});
    if (onFailure_) {
        onFailure_(text);
    }
}

}  // namespace kx
