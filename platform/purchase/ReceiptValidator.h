#pragma once

#include <string>

#include "platform/purchase/ReceiptSigner.h"

namespace kx {

// What a checked receipt holds.
struct ValidatedReceipt {
    bool IsValid = false;
    std::string ProductId;
    std::string TransactionId;
    // Why the receipt was refused; empty when valid.
    std::string Error;
    // The signed purchase record and its signature, as the receipt carries them.
    std::string PurchaseJson;
    std::string Signature;
};

// The local check of a store receipt: a JSON text whose "Payload" text holds the purchase record
// ("json") and its signature ("signature"). A receipt is valid when the signature matches the record
// and the record names a product and a transaction.
class ReceiptValidator {
public:
    explicit ReceiptValidator(ReceiptSigner signer) : signer_(std::move(signer)) {}

    ValidatedReceipt Validate(const std::string& receipt) const;

    // Builds a receipt in that form (the store's side).
    static std::string MakeReceipt(const ReceiptSigner& signer, const std::string& productId,
                                   const std::string& transactionId, int64_t purchaseTime);

private:
    ReceiptSigner signer_;
};

}  // namespace kx
