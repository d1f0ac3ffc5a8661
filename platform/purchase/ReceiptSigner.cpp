#include "platform/purchase/ReceiptSigner.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <vector>

#include "engine/BuildSettings.h"

namespace kx {

ReceiptSigner ReceiptSigner::FromBuildSettings() {
    return ReceiptSigner(engine::BuildSettings::Get(kKeySetting));
}

std::string ReceiptSigner::Sign(const std::string& data) const {
    if (key_.empty()) {
        return {};
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()),
             reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest, &length) == nullptr) {
        return {};
    }
    std::vector<unsigned char> text(4 * ((length + 2) / 3) + 1);
    const int written = EVP_EncodeBlock(text.data(), digest, static_cast<int>(length));
    return std::string(reinterpret_cast<const char*>(text.data()), static_cast<size_t>(written));
}

bool ReceiptSigner::Verify(const std::string& data, const std::string& signature) const {
    const std::string expected = Sign(data);
    return !expected.empty() && expected.size() == signature.size() &&
           CRYPTO_memcmp(expected.data(), signature.data(), expected.size()) == 0;
}

}  // namespace kx
