#include "localserver/save/SaveDataCipher.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace kx {
namespace {

// XORs in the key's stream from byte `begin` on: byte i takes the low byte of key % (i + 1). The remainder
// takes the key's sign, so it is the remainder of the key's magnitude (which fits 32 unsigned bits, even for
// INT32_MIN), negated for a negative key; past the magnitude it is the key itself.
void XorStream(int32_t key, size_t begin, std::span<uint8_t> out) {
    const bool negative = key < 0;
    const uint32_t magnitude = negative ? 0u - static_cast<uint32_t>(key) : static_cast<uint32_t>(key);
    for (size_t i = 0; i < out.size(); ++i) {
        const size_t divisor = begin + i + 1;
        const uint32_t remainder =
            divisor > magnitude ? magnitude : magnitude % static_cast<uint32_t>(divisor);
        out[i] ^= static_cast<uint8_t>(negative ? 0u - remainder : remainder);
    }
}

// The divisions are the whole cost of scrambling and a game uses one key all its life, so the stream
// of the last key is kept (per thread, for save-sized buffers).
constexpr size_t kKeptStreamBytes = size_t{1} << 20;

const uint8_t* KeptStream(int32_t key, size_t size) {
    thread_local int32_t keptKey = 0;
    thread_local std::vector<uint8_t> kept;
    if (keptKey != key) {
        keptKey = key;
        kept.clear();
    }
    if (kept.size() < size) {
        const size_t begin = kept.size();
        kept.resize(std::min(kKeptStreamBytes, std::max(size, 2 * begin)));
        XorStream(key, begin, std::span<uint8_t>(kept).subspan(begin));
    }
    return kept.data();
}

}  // namespace

std::vector<uint8_t>& SaveDataCipher::Scramble(std::vector<uint8_t>& bytes, int32_t key) {
    Scramble(std::span<uint8_t>(bytes), key);
    return bytes;
}

void SaveDataCipher::Scramble(std::span<uint8_t> bytes, int32_t key) {
    if (bytes.size() > kKeptStreamBytes) {
        XorStream(key, 0, bytes);
        return;
    }
    const uint8_t* stream = KeptStream(key, bytes.size());
    size_t i = 0;
    // A word at a time: the compiler keeps a byte loop byte by byte.
    for (; i + sizeof(uint64_t) <= bytes.size(); i += sizeof(uint64_t)) {
        uint64_t word;
        uint64_t mask;
        std::memcpy(&word, bytes.data() + i, sizeof(word));
        std::memcpy(&mask, stream + i, sizeof(mask));
        word ^= mask;
        std::memcpy(bytes.data() + i, &word, sizeof(word));
    }
    for (; i < bytes.size(); ++i) {
        bytes[i] ^= stream[i];
    }
}

}  // namespace kx
