/*
 * Copies floating-point values bit for bit into integers for Put, and writes texts behind their
 * variable-length byte count.
 */
#include "tables/ByteWriter.h"

#include <cstring>

namespace kx {

void ByteWriter::WriteFloat(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    Put(bits, 4);
}

void ByteWriter::WriteDouble(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    Put(bits, 8);
}

void ByteWriter::WriteText(std::string_view text) {
    auto length = static_cast<uint32_t>(text.size());
    // The body runs at least once, so an empty text still writes a zero byte. Length 300 becomes
    // AC 02.
    do {
        uint8_t b = length & 0x7F;
        length >>= 7;
        m_Bytes.push_back(length != 0 ? static_cast<uint8_t>(b | 0x80) : b);
    } while (length != 0);
    m_Bytes.insert(m_Bytes.end(), text.begin(), text.end());
}

}  // namespace kx
