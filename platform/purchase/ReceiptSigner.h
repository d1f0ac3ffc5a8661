#pragma once

#include <string>

namespace kx {

// Signs and checks the store's purchase records with a keyed hash (HMAC-SHA256, Base64 text). The key
// is the build's setting "StoreReceiptKey"; without a key nothing is signed and nothing verifies.
class ReceiptSigner {
public:
    static constexpr const char* kKeySetting = "StoreReceiptKey";

    explicit ReceiptSigner(std::string key) : key_(std::move(key)) {}
    // The signer of the build's setting.
    static ReceiptSigner FromBuildSettings();

    bool HasKey() const { return !key_.empty(); }
    // Empty without a key.
    std::string Sign(const std::string& data) const;
    // Compared in constant time.
    bool Verify(const std::string& data, const std::string& signature) const;

private:
    std::string key_;
};

}  // namespace kx
