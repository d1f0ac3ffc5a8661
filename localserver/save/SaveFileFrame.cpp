#include "localserver/save/SaveFileFrame.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "localserver/save/AccountJson.h"
#include "localserver/save/SaveDataChecksum.h"

namespace kx {
namespace {

// The unchecked form is the account's JSON object; its first byte is never changed by the scrambler
// (byte 0 is XORed with key mod 1 = 0). The mark's first byte differs from it in two bits, so no single
// flipped bit turns one form into the other.
constexpr uint8_t kUncheckedFirstByte = '{';

std::string Hex(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof(text), "%08x", value);
    return text;
}

}  // namespace

void SaveFileFrame::Begin(std::vector<uint8_t>& file) {
    file.assign(kHeaderSize, 0);
}

void SaveFileFrame::Seal(std::vector<uint8_t>& file) {
    const uint32_t crc = SaveDataChecksum::Crc32(file.data() + kHeaderSize, file.size() - kHeaderSize);
    std::copy(std::begin(kMark), std::end(kMark), file.begin());
    for (int i = 0; i < 4; ++i) {
        file[4 + i] = static_cast<uint8_t>(crc >> (8 * i));
    }
}

std::vector<uint8_t> SaveFileFrame::Wrap(const std::vector<uint8_t>& body) {
    std::vector<uint8_t> file;
    file.reserve(kHeaderSize + body.size());
    Begin(file);
    file.insert(file.end(), body.begin(), body.end());
    Seal(file);
    return file;
}

SaveFileFrame::Unwrapped SaveFileFrame::Unwrap(std::vector<uint8_t>& bytes) {
    if (!bytes.empty() && bytes.front() == kUncheckedFirstByte) {
        return {std::span<uint8_t>(bytes), false};
    }
    if (bytes.size() < kHeaderSize || !std::equal(std::begin(kMark), std::end(kMark), bytes.begin())) {
        throw AccountFormatError("not a save file (it starts with neither the save mark nor an account)");
    }
    uint32_t stored = 0;
    for (int i = 0; i < 4; ++i) {
        stored |= static_cast<uint32_t>(bytes[4 + i]) << (8 * i);
    }
    const uint32_t computed = SaveDataChecksum::Crc32(bytes.data() + kHeaderSize, bytes.size() - kHeaderSize);
    if (stored != computed) {
        throw AccountFormatError("checksum mismatch (stored " + Hex(stored) + ", contents " + Hex(computed) +
                                 "): the file was changed or damaged");
    }
    return {std::span<uint8_t>(bytes).subspan(kHeaderSize), true};
}

}  // namespace kx
