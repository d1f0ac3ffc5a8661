#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kx {

class SaveDataChecksum {
public:
    // Sum of the bytes modulo 2147483647; 0 for no bytes.
    static int32_t Compute(const std::vector<uint8_t>& bytes);
    // The CRC-32 of the bytes (zlib's): it changes with any one changed, lost or swapped byte, where a
    // sum misses swaps.
    static uint32_t Crc32(const uint8_t* bytes, size_t size);
};

}  // namespace kx
