#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace kx {

// The save file around the scrambled account: a four-byte mark, the CRC-32 of the body (little-endian),
// then the body. Any changed byte of the file fails the check, so a damaged save can never load as a
// valid, different account. A file that starts as the bare account text (the form older builds wrote)
// still reads, once, and is then written in the checked form.
namespace SaveFileFrame {

inline constexpr uint8_t kMark[4] = {'K', 'X', 'S', '1'};
inline constexpr size_t kHeaderSize = 8;

// A file is built in one buffer: Begin leaves room for the header, the body is appended behind it, and
// Seal fills the header in from the body.
void Begin(std::vector<uint8_t>& file);
void Seal(std::vector<uint8_t>& file);
std::vector<uint8_t> Wrap(const std::vector<uint8_t>& body);

struct Unwrapped {
    // The body where it stands in the file's bytes.
    std::span<uint8_t> body;
    // False for the unchecked form of older builds.
    bool isChecked = false;
};
// Throws AccountFormatError saying what is wrong: neither form, a cut header, or a checksum mismatch.
Unwrapped Unwrap(std::vector<uint8_t>& bytes);

}  // namespace SaveFileFrame

}  // namespace kx
