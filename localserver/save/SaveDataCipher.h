#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kx {

// The save file's byte scrambler; the same call scrambles and unscrambles.
class SaveDataCipher {
public:
    // Byte i is XORed with the low byte of the signed remainder key % (i + 1).
    static std::vector<uint8_t>& Scramble(std::vector<uint8_t>& bytes, int32_t key);
    static void Scramble(std::span<uint8_t> bytes, int32_t key);
};

}  // namespace kx
