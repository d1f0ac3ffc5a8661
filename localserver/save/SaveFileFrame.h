#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kx {

// The save file around the scrambled account. It carries the account twice, each copy with its own
// CRC-32, one found from the file's start and one from its end, so no single flipped bit or damaged
// stretch that spares one copy loses anything:
//   "KXS2" | length (u32 LE) | CRC-32 (u32 LE) | body | body | CRC-32 | length | "2SXK"
// A copy whose check fails is never read as an account. Two older forms still read, and are then
// written in this one: the single checked copy ("KXS1" | CRC-32 | body) and the bare account text.
namespace SaveFileFrame {

inline constexpr uint8_t kMark[4] = {'K', 'X', 'S', '2'};
inline constexpr uint8_t kEndMark[4] = {'2', 'S', 'X', 'K'};
inline constexpr uint8_t kSingleCopyMark[4] = {'K', 'X', 'S', '1'};
// The front header before the first copy, and the trailer after the second.
inline constexpr size_t kHeaderSize = 12;
inline constexpr size_t kTrailerSize = 12;
inline constexpr size_t kSingleCopyHeaderSize = 8;

// A file is built in one buffer: Begin leaves room for the header, the body is appended behind it, and
// Seal fills the header in and appends the second copy and the trailer.
void Begin(std::vector<uint8_t>& file);
void Seal(std::vector<uint8_t>& file);
std::vector<uint8_t> Wrap(const std::vector<uint8_t>& body);

// What the reader found besides the account.
struct Form {
    // False for the unchecked form of older builds.
    bool isChecked = false;
    // True for the two-copy form.
    bool isCurrent = false;
    // One of the two copies failed its check (and the other was read); `copyFault` says how.
    bool isCopyDamaged = false;
    std::string copyFault;
};

struct Unwrapped {
    // The body where it stands in the file's bytes.
    std::span<uint8_t> body;
    Form form;
};
// Throws AccountFormatError saying what is wrong: no form, a cut header, or both copies failing their check.
Unwrapped Unwrap(std::vector<uint8_t>& bytes);

}  // namespace SaveFileFrame

}  // namespace kx
