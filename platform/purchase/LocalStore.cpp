#include "platform/purchase/LocalStore.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string_view>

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

namespace {

constexpr std::string_view kIdPrefix = "GPA.local.";

}  // namespace

std::string LocalStore::TransactionIdFor(int64_t number) {
    return std::string(kIdPrefix) + std::to_string(number);
}

std::optional<int64_t> LocalStore::NumberOf(const std::string& transactionId) {
    if (transactionId.rfind(kIdPrefix, 0) != 0) {
        return std::nullopt;
    }
    const std::string digits = transactionId.substr(kIdPrefix.size());
    if (digits.empty() || digits.size() > 18 || digits.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    return std::stoll(digits);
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
    if (next == state.end() || !next->is_number_integer() || next->get<int64_t>() < 1 ||
        next->get<int64_t>() > kMaxTransactionNumber) {
        return fail("\"NextTransactionNumber\" is not a whole number from 1 to " +
                    std::to_string(kMaxTransactionNumber));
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
    ++writeCount_;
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
    // Purchases left unconfirmed by an earlier run come again, oldest first; those the listener
    // finishes at once are confirmed in one write.
    const std::vector<StorePurchase> unconfirmed = pending_;
    std::vector<std::string> finished;
    for (const StorePurchase& purchase : unconfirmed) {
        if (listener_->ProcessPurchase(purchase) == StoreProcessingResult::Complete) {
            finished.push_back(purchase.TransactionId);
        }
    }
    ConfirmPendingPurchases(finished);
}

void LocalStore::ContinueNumberingPastKnownIds() {
    if (!known_) {
        return;
    }
    for (const std::string& id : known_()) {
        if (const std::optional<int64_t> number = NumberOf(id); number && *number >= nextNumber_) {
            nextNumber_ = *number + 1;
        }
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
    ContinueNumberingPastKnownIds();
    // The last number is never given, so the number written after a purchase always reads back.
    if (nextNumber_ >= kMaxTransactionNumber) {
        return listener_->OnPurchaseFailed(productId, StorePurchaseFailure::PurchasingUnavailable);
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
        ConfirmPendingPurchases({purchase.TransactionId});
    }
}

void LocalStore::ConfirmPendingPurchases(const std::vector<std::string>& transactionIds) {
    const std::set<std::string> wanted(transactionIds.begin(), transactionIds.end());
    const auto finished =
        std::stable_partition(pending_.begin(), pending_.end(),
                              [&](const StorePurchase& p) { return wanted.count(p.TransactionId) == 0; });
    if (finished == pending_.end()) {
        return;
    }
    for (auto it = finished; it != pending_.end(); ++it) {
        confirmed_.push_back(it->TransactionId);
    }
    pending_.erase(finished, pending_.end());
    WriteState();
}

}  // namespace kx
