#include "foundation/util/Crc32.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace kx {

void Crc32::Accumulator::Append(std::span<const uint8_t> bytes) {
    // zlib works on the finished (complemented) value, the accumulator keeps the raw register.
    uLong value = ~state_;
    const uint8_t* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const auto chunk = static_cast<uInt>(std::min<size_t>(left, std::numeric_limits<uInt>::max()));
        value = crc32(value, data, chunk);
        data += chunk;
        left -= chunk;
    }
    state_ = ~static_cast<uint32_t>(value);
}

}  // namespace kx
