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

namespace {
template <class T>
T LoadLittleEndian(const uint8_t* p) {
    uint64_t v = 0;
    for (size_t i = 0; i < sizeof(T); ++i) {
        v |= static_cast<uint64_t>(p[i]) << (8 * i);
    }
    T out;
    if constexpr (sizeof(T) == 4) {
        auto v32 = static_cast<uint32_t>(v);
        std::memcpy(&out, &v32, 4);
    } else {
        std::memcpy(&out, &v, 8);
    }
    return out;
}
}  // namespace

int32_t ByteReader::ReadInt32(const char* what) {
    return LoadLittleEndian<int32_t>(Take(4, what));
}
uint32_t ByteReader::ReadUInt32(const char* what) {
    return LoadLittleEndian<uint32_t>(Take(4, what));
}
int64_t ByteReader::ReadInt64(const char* what) {
    return LoadLittleEndian<int64_t>(Take(8, what));
}
uint64_t ByteReader::ReadUInt64(const char* what) {
    return LoadLittleEndian<uint64_t>(Take(8, what));
}
float ByteReader::ReadFloat(const char* what) {
    return LoadLittleEndian<float>(Take(4, what));
}
double ByteReader::ReadDouble(const char* what) {
    return LoadLittleEndian<double>(Take(8, what));
}
bool ByteReader::ReadBool(const char* what) {
    return *Take(1, what) != 0;
}

std::string_view ByteReader::ReadTextView(const char* what) {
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

size_t ByteReader::ReadCount(const char* what) {
    int32_t count = ReadInt32(what);
    if (count < 1) {
        return 0;
    }
    if (static_cast<size_t>(count) > Remaining()) {
        Fail(std::string(what) + " (a count of at most " + std::to_string(Remaining()) + ", found " +
             std::to_string(count) + ")");
    }
    return static_cast<size_t>(count);
}

}  // namespace kx
