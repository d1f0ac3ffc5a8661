#pragma once

#include <cstdint>
#include <span>

namespace kx {

// The standard (zlib, IEEE 802.3) CRC-32, fed in as many pieces as the caller likes.
class Crc32 {
public:
    class Accumulator {
    public:
        void Append(std::span<const uint8_t> bytes);
        uint32_t GetValue() const { return ~state_; }

    private:
        uint32_t state_ = 0xFFFFFFFFu;
    };
};

}  // namespace kx
