#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace kx {

// Little-endian writer into a growing buffer; texts as unsigned LEB128 byte count and UTF-8 bytes.
class ByteWriter {
public:
    void WriteInt32(int32_t v) { Put(static_cast<uint64_t>(static_cast<uint32_t>(v)), 4); }
    void WriteUInt32(uint32_t v) { Put(v, 4); }
    void WriteInt64(int64_t v) { Put(static_cast<uint64_t>(v), 8); }
    void WriteUInt64(uint64_t v) { Put(v, 8); }
    void WriteFloat(float v);
    void WriteDouble(double v);
    void WriteBool(bool v) { m_Bytes.push_back(v ? 1 : 0); }
    void WriteText(std::string_view text);

    const std::vector<uint8_t>& Bytes() const { return m_Bytes; }

private:
    void Put(uint64_t v, int count) {
        for (int i = 0; i < count; ++i) {
            m_Bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
        }
    }
    std::vector<uint8_t> m_Bytes;
};

}  // namespace kx
