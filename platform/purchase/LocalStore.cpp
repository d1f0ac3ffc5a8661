#include "platform/purchase/LocalStore.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "platform/purchase/ReceiptValidator.h"

namespace kx {
namespace {

using Json = nlohmann::json;

}  // namespace

LocalStore::LocalStore(std::vector<StoreProduct> catalog, std::filesystem::path stateFile,
                       ReceiptSigner signer)
    : catalog_(std::move(catalog)), stateFile_(std::move(stateFile)), signer_(std::move(signer)) {
    ReadState();
}

std::string LocalStore::TransactionIdFor(int64_t number) {
    return "GPA.local." + std::to_string(number);
}

void LocalStore::ReadState() {
    std::error_code ec;
    if (!std::filesystem::exists(stateFile_, ec)) {
        return;
    }
    std::ifstream in(stateFile_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const Json state = Json::parse(text.str(), nullptr, false);
    const auto fail = [&](const std::string& what) {
        loadError_ = stateFile_.string() + ": " + what;
        pending_.clear();
        engine::Log::Error(loadError_);
    };
    if (!in || !state.is_object()) {
        return fail("not a JSON object");
    }
    auto next = state.find("NextTransactionNumber");
    auto pending = state.find("Pending");
    if (next == state.end() || !next->is_number_integer() || next->get<int64_t>() < 1) {
        return fail("\"NextTransactionNumber\" is not a whole number from 1");
    }
    if (pending == state.end() || !pending->is_array()) {
        return fail("\"Pending\" is not an array");
    }
    nextNumber_ = next->get<int64_t>();
    for (const Json& item : *pending) {
        if (!item.is_object() || !item.value("ProductId", Json()).is_string() ||
            !item.value("TransactionId", Json()).is_string() || !item.value("Receipt", Json()).is_string()) {
            return fail("a pending purchase lacks its product, transaction or receipt text");
        }
        pending_.push_back({item["ProductId"].get<std::string>(), item["TransactionId"].get<std::string>(),
                            item["Receipt"].get<std::string>()});
    }
}

bool LocalStore::WriteState() {
    Json pending = Json::array();
    for (const StorePurchase& p : pending_) {
        pending.push_back(
            {{"ProductId", p.ProductId}, {"TransactionId", p.TransactionId}, {"Receipt", p.Receipt}});
    }
    const Json state = {{"NextTransactionNumber", nextNumber_}, {"Pending", pending}};
    std::string error;
    if (!engine::WriteFileAtomically(stateFile_, state.dump(), &error)) {
        engine::Log::Error("store state not written: " + error);
        return false;
    }
    return true;
}

const StoreProduct* LocalStore::FindProduct(const std::string& productId) const {
    auto it = std::find_if(products_.begin(), products_.end(),
                           [&](const StoreProduct& p) { return p.Definition.Id == productId; });
    return it == products_.end() ? nullptr : &*it;
}

void LocalStore::Initialize(const std::vector<StoreProductDefinition>& products, IStoreListener* listener) {
    listener_ = listener;
    products_.clear();
    if (!loadError_.empty()) {
        listener_->OnInitializeFailed(StoreInitializationFailure::PurchasingUnavailable);
        return;
    }
    for (const StoreProductDefinition& wanted : products) {
        auto it = std::find_if(catalog_.begin(), catalog_.end(),
                               [&](const StoreProduct& p) { return p.Definition.Id == wanted.Id; });
        if (it != catalog_.end()) {
            StoreProduct product = *it;
            product.Definition.Type = wanted.Type;
            products_.push_back(std::move(product));
        }
    }
    if (products_.empty()) {
        listener_->OnInitializeFailed(StoreInitializationFailure::NoProductsAvailable);
        return;
    }
    listener_->OnInitialized();
    // Purchases left unconfirmed by an earlier run come again, oldest first.
    const std::vector<StorePurchase> unconfirmed = pending_;
    for (const StorePurchase& purchase : unconfirmed) {
        Deliver(purchase);
    }
}

void LocalStore::InitiatePurchase(const std::string& productId) {
    if (listener_ == nullptr) {
        return;
    }
    if (scriptedFailure_) {
        const StorePurchaseFailure reason = *scriptedFailure_;
        scriptedFailure_.reset();
        return listener_->OnPurchaseFailed(productId, reason);
    }
    if (FindProduct(productId) == nullptr) {
        return listener_->OnPurchaseFailed(productId, StorePurchaseFailure::ProductUnavailable);
    }
    StorePurchase purchase;
    purchase.ProductId = productId;
    purchase.TransactionId = TransactionIdFor(nextNumber_);
    const ReceiptSigner forger("not the store's key");
    purchase.Receipt = ReceiptValidator::MakeReceipt(forgeNextReceipt_ ? forger : signer_, productId,
                                                     purchase.TransactionId, nextNumber_);
    forgeNextReceipt_ = false;
    ++nextNumber_;
    pending_.push_back(purchase);
    // The purchase is charged only once it is on the disk: a crash before leaves nothing to deliver.
    if (!WriteState()) {
        pending_.pop_back();
        --nextNumber_;
        return listener_->OnPurchaseFailed(productId, StorePurchaseFailure::Unknown);
    }
    Deliver(purchase);
}

void LocalStore::Deliver(const StorePurchase& purchase) {
    if (listener_->ProcessPurchase(purchase) == StoreProcessingResult::Complete) {
        ConfirmPendingPurchase(purchase.TransactionId);
    }
}

void LocalStore::ConfirmPendingPurchase(const std::string& transactionId) {
    auto it = std::find_if(pending_.begin(), pending_.end(),
                           [&](const StorePurchase& p) { return p.TransactionId == transactionId; });
    if (it == pending_.end()) {
        return;
    }
    pending_.erase(it);
    confirmed_.push_back(transactionId);
    WriteState();
}

}  // namespace kx
