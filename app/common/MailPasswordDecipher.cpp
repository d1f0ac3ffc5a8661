#include "app/common/MailPasswordDecipher.h"

#include <stdexcept>

#include "localserver/save/AesStringCipher.h"
#include "localserver/save/CipherKeyTable.h"

namespace kx {

std::optional<std::string> MailPasswordDecipher::Decipher(std::string_view cipherText) const {
    if (cipherText.empty()) {
        return std::nullopt;
    }
    try {
        return AesStringCipher::DecryptString(std::string(cipherText), CipherKeyTable::GetPairKey(kKeyPair),
                                              CipherKeyTable::GetPairIv(kKeyPair));
    } catch (const std::runtime_error&) {
        // What was wrong is not told: the message could echo the secret's bytes.
        return std::nullopt;
    }
}

}  // namespace kx
