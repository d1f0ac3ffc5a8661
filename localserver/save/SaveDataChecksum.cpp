/*
 * Computes two checksums over raw bytes, a plain sum and zlib's CRC-32.
 */
#include "localserver/save/SaveDataChecksum.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace kx {

int32_t SaveDataChecksum::Compute(const std::vector<uint8_t>& bytes) {
    uint64_t sum = 0;
    for (uint8_t b : bytes) {
        sum += b;
    }
    return static_cast<int32_t>(sum % 2147483647ULL);
}

uint32_t SaveDataChecksum::Crc32(const uint8_t* bytes, size_t size) {
    uLong crc = crc32(0L, Z_NULL, 0);
    while (size > 0) {
        // zlib takes the length as uInt, which can be narrower than size_t, so larger buffers go
        // in pieces that continue one CRC.
        const uInt chunk = static_cast<uInt>(std::min<size_t>(size, UINT_MAX));
        crc = crc32(crc, bytes, chunk);
        bytes += chunk;
        size -= chunk;
    }
    return static_cast<uint32_t>(crc);
}

}  // namespace kx
