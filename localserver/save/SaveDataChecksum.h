#pragma once

#include <cstdint>
#include <vector>

namespace kx {

class SaveDataChecksum {
public:
    // Sum of the bytes modulo 2147483647; 0 for no bytes.
    static int32_t Compute(const std::vector<uint8_t>& bytes);
};

}  // namespace kx
