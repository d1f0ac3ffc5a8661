/*
 * Holds the failure paths of the reader and the slow path for texts whose length takes more than
 * one byte.
 */
#include "tables/ByteReader.h"

#include <cstring>

#include "tables/TagFormatError.h"

namespace kx {

void ByteReader::Fail(const std::string& expected) const {
    throw TagFormatError(m_File, "byte " + std::to_string(m_Position), expected);
}

void ByteReader::FailShort(size_t count, const char* what) const {
    Fail(std::string(what) + " (" + std::to_string(count) + " bytes, " + std::to_string(Remaining()) +
         " left)");
}

// Joins seven bits per byte, lowest group first, until a byte has its top bit clear. The bytes C8
// 01 give 72 + (1 << 7) = 200. A fifth byte is read at shift 28; needing a sixth throws.
std::string_view ByteReader::ReadLongTextView(const char* what) {
    uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        if (shift > 28) {
            Fail(std::string(what) + " (a text length of at most five bytes)");
        }
        uint8_t b = *Take(1, what);
        length |= static_cast<uint32_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) {
            break;
        }
    }
    const uint8_t* p = Take(length, what);
    return std::string_view(reinterpret_cast<const char*>(p), length);
}

void ByteReader::FailCount(int32_t count, const char* what) const {
    Fail(std::string(what) + " (a count of at most " + std::to_string(Remaining()) + ", found " +
         std::to_string(count) + ")");
}

}  // namespace kx
