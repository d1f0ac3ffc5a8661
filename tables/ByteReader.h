#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

    // Inline: every value of every table passes through these.
    int32_t ReadInt32(const char* what) { return Load<int32_t>(Take(4, what)); }
    uint32_t ReadUInt32(const char* what) { return Load<uint32_t>(Take(4, what)); }
    int64_t ReadInt64(const char* what) { return Load<int64_t>(Take(8, what)); }
    uint64_t ReadUInt64(const char* what) { return Load<uint64_t>(Take(8, what)); }
    float ReadFloat(const char* what) { return Load<float>(Take(4, what)); }
    double ReadDouble(const char* what) { return Load<double>(Take(8, what)); }
    bool ReadBool(const char* what) { return *Take(1, what) != 0; }
    std::string ReadText(const char* what) { return std::string(ReadTextView(what)); }
    // The text's bytes where they stand, valid while the file's bytes are.
    std::string_view ReadTextView(const char* what) {
        // Most texts are shorter than 128 bytes: their length is one byte.
        if (Remaining() > 0 && (m_Bytes[m_Position] & 0x80) == 0) {
            const size_t length = m_Bytes[m_Position++];
            return std::string_view(reinterpret_cast<const char*>(Take(length, what)), length);
        }
        return ReadLongTextView(what);
    }
    // Reads `count` pairs of an int32 and a text, as the string file stores an entry's languages, and
    // hands each to `visit`. A string file holds thousands of them, so the position stays in a register
    // meanwhile and a short text costs one bounds check with its number.
    template <class Visit>
    void ReadInt32TextPairs(size_t count, const char* what, Visit&& visit) {
        const uint8_t* p = m_Bytes.data() + m_Position;
        const uint8_t* const end = m_Bytes.data() + m_Bytes.size();
        for (size_t i = 0; i < count; ++i) {
            const size_t remaining = static_cast<size_t>(end - p);
            if (remaining >= 5 && (p[4] & 0x80) == 0 && remaining - 5 >= p[4]) [[likely]] {
                const size_t length = p[4];
                visit(Load<int32_t>(p), std::string_view(reinterpret_cast<const char*>(p + 5), length));
                p += 5 + length;
                continue;
            }
            m_Position = static_cast<size_t>(p - m_Bytes.data());
            const int32_t value = ReadInt32(what);
            visit(value, ReadTextView(what));
            p = m_Bytes.data() + m_Position;
        }
        m_Position = static_cast<size_t>(p - m_Bytes.data());
    }
    // An int32 count of elements that take at least one byte each: a negative count reads as 0, and a
    // count above the remaining bytes is damage.
    size_t ReadCount(const char* what) {
        const int32_t count = ReadInt32(what);
        if (count < 1) {
            return 0;
        }
        if (static_cast<size_t>(count) > Remaining()) [[unlikely]] {
            FailCount(count, what);
        }
        return static_cast<size_t>(count);
    }

    size_t Position() const { return m_Position; }
    size_t Remaining() const { return m_Bytes.size() - m_Position; }
    const std::string& FileName() const { return m_File; }
    [[noreturn]] void Fail(const std::string& expected) const;

private:
    std::string_view ReadLongTextView(const char* what);
    // The value stored little-endian at p: one load on a little-endian machine.
    template <class T>
    static T Load(const uint8_t* p) {
        T out;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&out, p, sizeof(T));
        } else {
            uint64_t v = 0;
            for (size_t i = 0; i < sizeof(T); ++i) {
                v |= static_cast<uint64_t>(p[i]) << (8 * i);
            }
            if constexpr (sizeof(T) == 4) {
                auto v32 = static_cast<uint32_t>(v);
                std::memcpy(&out, &v32, 4);
            } else {
                std::memcpy(&out, &v, 8);
            }
        }
        return out;
    }
    const uint8_t* Take(size_t count, const char* what) {
        if (Remaining() < count) [[unlikely]] {
            FailShort(count, what);
        }
        const uint8_t* p = m_Bytes.data() + m_Position;
        m_Position += count;
        return p;
    }
    [[noreturn]] void FailShort(size_t count, const char* what) const;
    [[noreturn]] void FailCount(int32_t count, const char* what) const;

    std::span<const uint8_t> m_Bytes;
    std::string m_File;
    size_t m_Position = 0;
};

}  // namespace kx
