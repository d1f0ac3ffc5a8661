#include "localserver/save/SaveDataChecksum.h"

namespace kx {

int32_t SaveDataChecksum::Compute(const std::vector<uint8_t>& bytes) {
    uint64_t sum = 0;
    for (uint8_t b : bytes) {
        sum += b;
    }
    return static_cast<int32_t>(sum % 2147483647ULL);
}

}  // namespace kx
