#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kx {

// Turns the stored, enciphered mailbox password into the clear one just before sending (the game's
// string cipher); none when it cannot.
class IMailPasswordDecipher {
public:
    virtual ~IMailPasswordDecipher() = default;
    virtual std::optional<std::string> Decipher(std::string_view cipherText) const = 0;
};

}  // namespace kx
