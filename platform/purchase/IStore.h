#pragma once

#include <string>
#include <vector>

#include "platform/purchase/StoreTypes.h"

namespace kx {

// The store calls the game back through this; the calls may come inside the store's own calls.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(StoreInitializationFailure reason) = 0;
    // Complete lets the store finish the transaction now; Pending keeps it until ConfirmPendingPurchases.
    virtual StoreProcessingResult ProcessPurchase(const StorePurchase& purchase) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, StorePurchaseFailure reason) = 0;
};

// The store's in-app purchase service.
class IStore {
public:
    virtual ~IStore() = default;
    // Registers the products; the listener hears the outcome and then every purchase the store still
    // holds unconfirmed. The listener must outlive the store's use of it.
    virtual void Initialize(const std::vector<StoreProductDefinition>& products,
                            IStoreListener* listener) = 0;
    virtual const std::vector<StoreProduct>& Products() const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Finishes the named purchases at once, however many.
    virtual void ConfirmPendingPurchases(const std::vector<std::string>& transactionIds) = 0;
};

}  // namespace kx
