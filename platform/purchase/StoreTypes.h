#pragma once

#include <cstdint>
#include <string>

namespace kx {

enum class StoreKind : int32_t { GooglePlay = 0, AppleAppStore = 1, Editor = 2 };

enum class StoreProductType : int32_t { Consumable = 0, NonConsumable = 1 };

// What the game asks the store to sell.
struct StoreProductDefinition {
    std::string Id;
    StoreProductType Type = StoreProductType::Consumable;
};

// A product as the store offers it, with its localized price.
struct StoreProduct {
    StoreProductDefinition Definition;
    bool AvailableToPurchase = true;
    std::string Title;
    std::string PriceText;
    std::string Price;  // the localized price as a decimal text
    std::string CurrencyCode;
    bool HasReceipt = false;
};

// A purchase the store delivered and keeps unconfirmed until the game confirms it.
struct StorePurchase {
    std::string ProductId;
    std::string TransactionId;
    std::string Receipt;
};

enum class StoreProcessingResult { Complete, Pending };

enum class StoreInitializationFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class StorePurchaseFailure {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

const char* StoreInitializationFailureName(StoreInitializationFailure reason);
const char* StorePurchaseFailureName(StorePurchaseFailure reason);

}  // namespace kx
