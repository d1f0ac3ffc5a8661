#pragma once

#include <filesystem>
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
    void ConfirmPendingPurchase(const std::string& transactionId) override;

    // The next purchase fails with this reason instead of being delivered (a cancel, a declined card).
    void FailNextPurchase(StorePurchaseFailure reason) { scriptedFailure_ = reason; }
    // The next receipt is delivered with a signature that does not match (a forged receipt).
    void ForgeNextReceipt() { forgeNextReceipt_ = true; }

    const std::vector<StorePurchase>& PendingPurchases() const { return pending_; }
    const std::vector<std::string>& ConfirmedTransactions() const { return confirmed_; }
    int64_t NextTransactionNumber() const { return nextNumber_; }
    // What is wrong with the state file, naming it; empty when it was read (or did not exist).
    const std::string& LoadError() const { return loadError_; }
    static std::string TransactionIdFor(int64_t number);

private:
    void ReadState();
    bool WriteState();
    void Deliver(const StorePurchase& purchase);
    const StoreProduct* FindProduct(const std::string& productId) const;

    std::vector<StoreProduct> catalog_;
    std::vector<StoreProduct> products_;
    std::filesystem::path stateFile_;
    ReceiptSigner signer_;
    IStoreListener* listener_ = nullptr;
    std::vector<StorePurchase> pending_;
    std::vector<std::string> confirmed_;
    int64_t nextNumber_ = 1;
    std::string loadError_;
    std::optional<StorePurchaseFailure> scriptedFailure_;
    bool forgeNextReceipt_ = false;
};

}  // namespace kx
