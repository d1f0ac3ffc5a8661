#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kx {

// Little-endian reader over one file's bytes; every read is checked against the bytes that remain and
// a short file throws TagFormatError with the file name, the offset and what was expected.
class ByteReader {
public:
    ByteReader(std::span<const uint8_t> bytes, std::string fileName)
        : m_Bytes(bytes), m_File(std::move(fileName)) {}

    int32_t ReadInt32(const char* what);
    uint32_t ReadUInt32(const char* what);
    int64_t ReadInt64(const char* what);
    uint64_t ReadUInt64(const char* what);
    float ReadFloat(const char* what);
    double ReadDouble(const char* what);
    bool ReadBool(const char* what);
    std::string ReadText(const char* what) { return std::string(ReadTextView(what)); }
    // The text's bytes where they stand, valid while the file's bytes are.
    std::string_view ReadTextView(const char* what);
    // An int32 count of elements that take at least one byte each: a negative count reads as 0, and a
    // count above the remaining bytes is damage.
    size_t ReadCount(const char* what);

    size_t Position() const { return m_Position; }
    size_t Remaining() const { return m_Bytes.size() - m_Position; }
    const std::string& FileName() const { return m_File; }
    [[noreturn]] void Fail(const std::string& expected) const;

private:
    // Inline: every value of every table passes through here.
    const uint8_t* Take(size_t count, const char* what) {
        if (Remaining() < count) [[unlikely]] {
            FailShort(count, what);
        }
        const uint8_t* p = m_Bytes.data() + m_Position;
        m_Position += count;
        return p;
    }
    [[noreturn]] void FailShort(size_t count, const char* what) const;

    std::span<const uint8_t> m_Bytes;
    std::string m_File;
    size_t m_Position = 0;
};

}  // namespace kx
