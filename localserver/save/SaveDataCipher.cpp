#include "localserver/save/SaveDataCipher.h"

#include <cstddef>

namespace kx {

std::vector<uint8_t>& SaveDataCipher::Scramble(std::vector<uint8_t>& bytes, int32_t key) {
    for (size_t i = 0; i < bytes.size(); ++i) {
        // 64-bit divisor: i + 1 may pass INT32_MAX on a huge buffer.
        int64_t remainder = static_cast<int64_t>(key) % static_cast<int64_t>(i + 1);
        bytes[i] ^= static_cast<uint8_t>(remainder & 0xFF);
    }
    return bytes;
}

}  // namespace kx
