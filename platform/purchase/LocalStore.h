#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/purchase/IStore.h"
#include "platform/purchase/ReceiptSigner.h"

namespace kx {

// The store stand-in: sells a fixed catalog, signs each receipt with its key and keeps every purchase
// it delivered unconfirmed until the game confirms it. Those purchases and the next transaction number
// live in one file written atomically, so they outlive a crash; each is delivered again at the next
// initialisation. A damaged file is left as it is and the store then refuses to start.
class LocalStore : public IStore {
public:
    LocalStore(std::vector<StoreProduct> catalog, std::filesystem::path stateFile, ReceiptSigner signer);

    void Initialize(const std::vector<StoreProductDefinition>& products, IStoreListener* listener) override;
    const std::vector<StoreProduct>& Products() const override { return products_; }
    void InitiatePurchase(const std::string& productId) override;
    // One write of the state file for all of them.
    void ConfirmPendingPurchases(const std::vector<std::string>& transactionIds) override;

    // The transaction ids the game already holds, so that a lost state file never makes the store
    // number a new purchase with an id of an old one (the game would take it for a redelivery).
    void SetKnownTransactions(std::function<std::vector<std::string>()> known) { known_ = std::move(known); }

    // The next purchase fails with this reason instead of being delivered (a cancel, a declined card).
    void FailNextPurchase(StorePurchaseFailure reason) { scriptedFailure_ = reason; }
    // The next receipt is delivered with a signature that does not match (a forged receipt).
    void ForgeNextReceipt() { forgeNextReceipt_ = true; }

    const std::vector<StorePurchase>& PendingPurchases() const { return pending_; }
    const std::vector<std::string>& ConfirmedTransactions() const { return confirmed_; }
    int64_t NextTransactionNumber() const { return nextNumber_; }
    // How often the state file was written.
    int32_t WriteCount() const { return writeCount_; }
    // What is wrong with the state file, naming it; empty when it was read (or did not exist).
    const std::string& LoadError() const { return loadError_; }
    static std::string TransactionIdFor(int64_t number);
    // The number of one of this store's ids; none for another text.
    static std::optional<int64_t> NumberOf(const std::string& transactionId);
    // The bound of the numbering: a state file beyond it is damaged, and no purchase takes it.
    static constexpr int64_t kMaxTransactionNumber = int64_t{1} << 53;

private:
    void ReadState();
    bool WriteState();
    void Deliver(const StorePurchase& purchase);
    void ContinueNumberingPastKnownIds();
    const StoreProduct* FindProduct(const std::string& productId) const;

    std::vector<StoreProduct> catalog_;
    std::vector<StoreProduct> products_;
    std::filesystem::path stateFile_;
    ReceiptSigner signer_;
    IStoreListener* listener_ = nullptr;
    std::vector<StorePurchase> pending_;
    std::vector<std::string> confirmed_;
    int64_t nextNumber_ = 1;
    int32_t writeCount_ = 0;
    std::function<std::vector<std::string>()> known_;
    std::string loadError_;
    std::optional<StorePurchaseFailure> scriptedFailure_;
    bool forgeNextReceipt_ = false;
};

}  // namespace kx
