#include "localserver/save/SaveDataCipher.h"

#include <cstddef>

namespace kx {

std::vector<uint8_t>& SaveDataCipher::Scramble(std::vector<uint8_t>& bytes, int32_t key) {
    Scramble(std::span<uint8_t>(bytes), key);
    return bytes;
}

void SaveDataCipher::Scramble(std::span<uint8_t> bytes, int32_t key) {
    // The remainder takes the key's sign, so it is the remainder of the key's magnitude, negated for a
    // negative key; the magnitude fits 32 unsigned bits (even for INT32_MIN), and 32-bit division is the
    // cheap one. Past the magnitude the remainder is the key itself.
    const bool negative = key < 0;
    const uint32_t magnitude = negative ? 0u - static_cast<uint32_t>(key) : static_cast<uint32_t>(key);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const size_t divisor = i + 1;
        const uint32_t remainder =
            divisor > magnitude ? magnitude : magnitude % static_cast<uint32_t>(divisor);
        bytes[i] ^= static_cast<uint8_t>(negative ? 0u - remainder : remainder);
    }
}

}  // namespace kx
