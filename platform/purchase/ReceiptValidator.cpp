#include "platform/purchase/ReceiptValidator.h"

#include <nlohmann/json.hpp>

namespace kx {
namespace {

using Json = nlohmann::json;

std::string TextMember(const Json& object, const char* name) {
    auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

ValidatedReceipt Refuse(std::string error) {
    ValidatedReceipt result;
    result.Error = std::move(error);
    return result;
}

}  // namespace

ValidatedReceipt ReceiptValidator::Validate(const std::string& receipt) const {
    if (!signer_.HasKey()) {
        return Refuse("no receipt key is set");
    }
    const Json outer = Json::parse(receipt, nullptr, false);
    if (!outer.is_object()) {
        return Refuse("the receipt is not a JSON object");
    }
    const Json payload = Json::parse(TextMember(outer, "Payload"), nullptr, false);
    if (!payload.is_object()) {
        return Refuse("the receipt has no payload");
    }
    ValidatedReceipt result;
    result.PurchaseJson = TextMember(payload, "json");
    result.Signature = TextMember(payload, "signature");
    if (!signer_.Verify(result.PurchaseJson, result.Signature)) {
        return Refuse("the receipt's signature does not match");
    }
    const Json record = Json::parse(result.PurchaseJson, nullptr, false);
    if (!record.is_object()) {
        return Refuse("the purchase record is not a JSON object");
    }
    result.ProductId = TextMember(record, "productId");
    result.TransactionId = TextMember(record, "orderId");
    if (result.ProductId.empty() || result.TransactionId.empty()) {
        return Refuse("the purchase record names no product or transaction");
    }
    result.IsValid = true;
    return result;
}

std::string ReceiptValidator::MakeReceipt(const ReceiptSigner& signer, const std::string& productId,
                                          const std::string& transactionId, int64_t purchaseTime) {
    const std::string record =
        Json{{"orderId", transactionId}, {"productId", productId}, {"purchaseTime", purchaseTime}}.dump();
    const std::string payload = Json{{"json", record}, {"signature", signer.Sign(record)}}.dump();
    return Json{{"Store", "GooglePlay"}, {"TransactionID", transactionId}, {"Payload", payload}}.dump();
}

}  // namespace kx
