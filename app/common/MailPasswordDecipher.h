#pragma once

#include "platform/mail/IMailPasswordDecipher.h"

namespace kx {

// The stored mailbox password through the game's string cipher, with the cipher key table's pair for
// it. Safe on the mail worker thread: the key table is only read after boot.
class MailPasswordDecipher final : public IMailPasswordDecipher {
public:
    static constexpr int kKeyPair = 2;

    std::optional<std::string> Decipher(std::string_view cipherText) const override;
};

}  // namespace kx
