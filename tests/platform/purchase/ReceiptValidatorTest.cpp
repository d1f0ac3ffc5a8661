/*
 * Checks that a receipt signed with the validator's own key is accepted and its fields are read
 * out, and that altered, unsigned or malformed receipts are refused with an error text. The
 * refusals run as one parameterised test, where a case brings both the receipt and the signer it
 * is checked with.
 */
#include "platform/purchase/ReceiptValidator.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace kx {
namespace {

const ReceiptSigner kSigner("store-key");

// The record goes in as a JSON string inside the payload, and the payload is dumped to a string
// again, so the text that was signed survives both layers unchanged.
std::string WithPayload(const std::string& record, const std::string& signature) {
    const std::string payload = nlohmann::json{{"json", record}, {"signature", signature}}.dump();
    return nlohmann::json{{"Payload", payload}}.dump();
}

TEST(ReceiptValidatorTest, AcceptsTheStoresReceiptAndReadsItsProductAndTransaction) {
    const ValidatedReceipt r =
        ReceiptValidator(kSigner).Validate(ReceiptValidator::MakeReceipt(kSigner, "kx.gold", "GPA.1", 5));
    EXPECT_TRUE(r.IsValid) << r.Error;
    EXPECT_EQ(r.ProductId, "kx.gold");
    EXPECT_EQ(r.TransactionId, "GPA.1");
    EXPECT_EQ(r.Signature, kSigner.Sign(r.PurchaseJson));
}

struct BadReceipt {
    const char* name;
    std::string receipt;
    ReceiptSigner checker;
};

class ReceiptValidatorRefusalTest : public ::testing::TestWithParam<BadReceipt> {};

TEST_P(ReceiptValidatorRefusalTest, IsRefusedWithAReason) {
    const ValidatedReceipt r = ReceiptValidator(GetParam().checker).Validate(GetParam().receipt);
    EXPECT_FALSE(r.IsValid);
    EXPECT_FALSE(r.Error.empty());
}

const std::string kRecord = R"({"orderId":"GPA.1","productId":"kx.gold"})";

// NoTransaction carries a valid signature over its record, so the missing order id is what gets it
// refused. gtest builds test names from the lambda's result, so case names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReceiptValidatorRefusalTest,
    ::testing::Values(
        BadReceipt{"OtherKey", ReceiptValidator::MakeReceipt(ReceiptSigner("other"), "kx.gold", "GPA.1", 5),
                   kSigner},
        BadReceipt{"NoKeySet", ReceiptValidator::MakeReceipt(kSigner, "kx.gold", "GPA.1", 5),
                   ReceiptSigner("")},
        BadReceipt{"RecordChangedAfterSigning",
                   WithPayload(R"({"orderId":"GPA.1","productId":"kx.gold.big"})", kSigner.Sign(kRecord)),
                   kSigner},
        BadReceipt{"NoSignature", WithPayload(kRecord, ""), kSigner},
        BadReceipt{"NoTransaction",
                   WithPayload(R"({"productId":"kx.gold"})", kSigner.Sign(R"({"productId":"kx.gold"})")),
                   kSigner},
        BadReceipt{"NotJson", "receipt", kSigner},
        BadReceipt{"NoPayload", R"({"Store":"GooglePlay"})", kSigner}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kx
