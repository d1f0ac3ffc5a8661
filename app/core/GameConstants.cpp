/*
 * Builds the store address by percent-encoding the package id and putting it in place of the first
 * {0} of StoreUrlFormat; a format without that mark comes back unchanged.
 */
#include "app/core/GameConstants.h"

#include <cctype>
#include <cstdio>

namespace kx {

std::string GameConstants::GetStoreUrl(const std::string&, const std::string& packageId) {
    std::string escaped;
    for (unsigned char c : packageId) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            escaped.push_back(static_cast<char>(c));
        } else {
            // Room for the percent sign, two hex digits and the closing zero: a space (0x20)
            // becomes %20.
            char buffer[4];
            std::snprintf(buffer, sizeof(buffer), "%%%02X", c);
            escaped += buffer;
        }
    }
    std::string url = StoreUrlFormat;
    size_t at = url.find("{0}");
    if (at != std::string::npos) {
        url.replace(at, 3, escaped);
    }
    return url;
}

}  // namespace kx
