/*
 * Turns the two store failure enums into fixed texts spelled like their enumerators. Each result
 * is a string literal, so callers may keep the pointer and must not free it.
 */
#include "platform/purchase/StoreTypes.h"

namespace kx {

const char* StoreInitializationFailureName(StoreInitializationFailure reason) {
    switch (reason) {
        case StoreInitializationFailure::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case StoreInitializationFailure::NoProductsAvailable:
            return "NoProductsAvailable";
        case StoreInitializationFailure::AppNotKnown:
            return "AppNotKnown";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer. The
    // switch has no default, which lets a compiler warn when a new enumerator lacks its case.
    return "";
}

const char* StorePurchaseFailureName(StorePurchaseFailure reason) {
    switch (reason) {
        case StorePurchaseFailure::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case StorePurchaseFailure::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case StorePurchaseFailure::ProductUnavailable:
            return "ProductUnavailable";
        case StorePurchaseFailure::SignatureInvalid:
            return "SignatureInvalid";
        case StorePurchaseFailure::UserCancelled:
            return "UserCancelled";
        case StorePurchaseFailure::PaymentDeclined:
            return "PaymentDeclined";
        case StorePurchaseFailure::DuplicateTransaction:
            return "DuplicateTransaction";
        case StorePurchaseFailure::Unknown:
            return "Unknown";
    }
    // As above, a value without a case gives an empty text and not a null pointer.
    return "";
}

}  // namespace kx
