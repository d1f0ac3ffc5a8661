/*
 * Packs a save body into a file that holds it twice, and finds a whole body again when reading.
 * For writing, Begin comes first, then the caller appends the body, then Seal; Wrap runs the three
 * steps for a body that already exists. Unwrap picks the form by its first bytes, checks the
 * copies and returns a span into the caller's own buffer. That buffer must therefore stay alive
 * and keep its size for as long as the span is used.
 */
#include "localserver/save/SaveFileFrame.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "localserver/save/AccountJson.h"
#include "localserver/save/SaveDataChecksum.h"

namespace kx {
namespace {

// The unchecked form is the account's JSON object; its first byte is never changed by the scrambler
// (byte 0 is XORed with key mod 1 = 0). The marks' first bytes differ from it in two bits, so no single
// flipped bit turns one form into another.
constexpr uint8_t kUncheckedFirstByte = '{';

std::string Hex(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof(text), "%08x", value);
    return text;
}

// Built from shifts, so the result does not depend on the host's byte order: bytes 0C 01 00 00
// give 12 + 256 = 268. The cast comes before the shift so that a high top byte is not shifted into
// the sign of an int. Four bytes must be readable at the pointer.
uint32_t ReadU32(const uint8_t* at) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        value |= static_cast<uint32_t>(at[i]) << (8 * i);
    }
    return value;
}

void WriteU32(uint8_t* at, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        at[i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

bool HasMark(const uint8_t* at, const uint8_t (&mark)[4]) {
    return std::equal(std::begin(mark), std::end(mark), at);
}

// One copy, when its length fits the file and its checksum matches; `fault` says why not otherwise.
std::optional<std::span<uint8_t>> CheckedCopy(std::span<uint8_t> bytes, size_t start, uint32_t length,
                                              uint32_t stored, std::string& fault) {
    // This has to come before the checksum, which would otherwise read past the buffer on a
    // damaged length.
    if (start + length > bytes.size()) {
        fault = "its length " + std::to_string(length) + " passes the end of the file";
        return std::nullopt;
    }
    const uint32_t computed = SaveDataChecksum::Crc32(bytes.data() + start, length);
    if (computed != stored) {
        fault = "checksum mismatch (stored " + Hex(stored) + ", contents " + Hex(computed) + ")";
        return std::nullopt;
    }
    return bytes.subspan(start, length);
}

SaveFileFrame::Unwrapped UnwrapSingleCopy(std::vector<uint8_t>& bytes) {
    const uint32_t stored = ReadU32(bytes.data() + 4);
    // The caller has checked that the header fits, so this cannot wrap below zero. This form
    // stores no length: whatever follows the header is the body, and the checksum alone has to
    // show a cut.
    const size_t length = bytes.size() - SaveFileFrame::kSingleCopyHeaderSize;
    const uint32_t computed =
        SaveDataChecksum::Crc32(bytes.data() + SaveFileFrame::kSingleCopyHeaderSize, length);
    if (stored != computed) {
        throw AccountFormatError("checksum mismatch (stored " + Hex(stored) + ", contents " + Hex(computed) +
                                 "): the file was changed or damaged");
    }
    return {std::span<uint8_t>(bytes).subspan(SaveFileFrame::kSingleCopyHeaderSize),
            {true, false, false, {}}};
}

}  // namespace

void SaveFileFrame::Begin(std::vector<uint8_t>& file) {
    // Assign drops whatever the buffer held, so a reused buffer starts clean.
    file.assign(kHeaderSize, 0);
}

void SaveFileFrame::Seal(std::vector<uint8_t>& file) {
    // The body length is taken from the buffer's size, so nothing but the body may have been
    // appended since Begin.
    const size_t length = file.size() - kHeaderSize;
    const uint32_t crc = SaveDataChecksum::Crc32(file.data() + kHeaderSize, length);
    // A 5-byte body grows the file from 17 to 12 + 10 + 12 = 34 bytes, with the second copy at 17
    // and the trailer at 22. The data pointer is taken only after this, since the resize may move
    // the buffer.
    file.resize(kHeaderSize + 2 * length + kTrailerSize);
    uint8_t* data = file.data();
    std::copy(std::begin(kMark), std::end(kMark), data);
    WriteU32(data + 4, static_cast<uint32_t>(length));
    WriteU32(data + 8, crc);
    std::memcpy(data + kHeaderSize + length, data + kHeaderSize, length);
    uint8_t* trailer = data + kHeaderSize + 2 * length;
    // The trailer mirrors the header's order, so its fields lie at fixed distances from the file's
    // end.
    WriteU32(trailer, crc);
    WriteU32(trailer + 4, static_cast<uint32_t>(length));
    std::copy(std::begin(kEndMark), std::end(kEndMark), trailer + 8);
}

std::vector<uint8_t> SaveFileFrame::Wrap(const std::vector<uint8_t>& body) {
    std::vector<uint8_t> file;
    file.reserve(kHeaderSize + 2 * body.size() + kTrailerSize);
    Begin(file);
    file.insert(file.end(), body.begin(), body.end());
    Seal(file);
    return file;
}

SaveFileFrame::Unwrapped SaveFileFrame::Unwrap(std::vector<uint8_t>& bytes) {
    if (!bytes.empty() && bytes.front() == kUncheckedFirstByte) {
        return {std::span<uint8_t>(bytes), {}};
    }
    if (bytes.size() >= kSingleCopyHeaderSize && HasMark(bytes.data(), kSingleCopyMark)) {
        return UnwrapSingleCopy(bytes);
    }
    const std::span<uint8_t> all(bytes);
    // These texts stand when a mark is missing; a later length or checksum fault replaces them.
    std::string frontFault = "it does not start with the save mark";
    std::string backFault = "it does not end with the save mark";
    std::optional<std::span<uint8_t>> front;
    std::optional<std::span<uint8_t>> back;
    if (bytes.size() >= kHeaderSize && HasMark(bytes.data(), kMark)) {
        front =
            CheckedCopy(all, kHeaderSize, ReadU32(bytes.data() + 4), ReadU32(bytes.data() + 8), frontFault);
    }
    // The second copy is checked even when the first is good, so that damage to it is still
    // reported.
    if (bytes.size() >= kHeaderSize + kTrailerSize && HasMark(bytes.data() + bytes.size() - 4, kEndMark)) {
        const uint8_t* trailer = bytes.data() + bytes.size() - kTrailerSize;
        const uint32_t length = ReadU32(trailer + 4);
        // The length is bounded before it is subtracted, because the unsigned start would wrap. In
        // a 34-byte file at most 10 passes, and a length of 5 starts the copy at 34 - 12 - 5 = 17.
        if (length <= bytes.size() - kHeaderSize - kTrailerSize) {
            back =
                CheckedCopy(all, bytes.size() - kTrailerSize - length, length, ReadU32(trailer), backFault);
        } else {
            backFault = "its length " + std::to_string(length) + " passes the start of the file";
        }
    }
    if (front) {
        // The first copy wins when both pass; the fault text stays empty in that case.
        return {*front, {true, true, !back, back ? std::string() : "the second copy: " + backFault}};
    }
    if (back) {
        return {*back, {true, true, true, "the first copy: " + frontFault}};
    }
    if (bytes.size() < kHeaderSize) {
        throw AccountFormatError("not a save file (it is shorter than the save header)");
    }
    throw AccountFormatError("neither copy of the account is whole: the first copy: " + frontFault +
                             "; the second copy: " + backFault + "; the file was changed or damaged");
}

}  // namespace kx
