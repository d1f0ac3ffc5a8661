#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "tables/ByteReader.h"
#include "tables/TagPropertyType.h"
#include "tables/TagScalar.h"

namespace kx {

// How a plain member is stored in its row, for members read in place (TagPlainSlot).
enum class TagPlainStorage : uint8_t { None, Int32, UInt32, Int64, UInt64, Float, Double, Bool, Text };

// Where a plain member lies in its row and how it is stored.
struct TagPlainSlot {
    TagPlainStorage storage = TagPlainStorage::None;
    uint32_t offset = 0;
};

// The storage a member kind's binary form is read as; None for the kinds that are no plain value.
TagPlainStorage BinaryStorageOf(TagPropertyType kind);

// Reads a plain value into the member at `member`, an object of the type `storage` names.
inline void ReadBinaryInPlace(ByteReader& reader, TagPlainStorage storage, void* member) {
    switch (storage) {
        case TagPlainStorage::Int32: {
            const int32_t v = reader.ReadInt32("an Int value");
            std::memcpy(member, &v, sizeof v);
            break;
        }
        case TagPlainStorage::UInt32: {
            const uint32_t v = reader.ReadUInt32("a UInt value");
            std::memcpy(member, &v, sizeof v);
            break;
        }
        case TagPlainStorage::Int64: {
            const int64_t v = reader.ReadInt64("an Int64 value");
            std::memcpy(member, &v, sizeof v);
            break;
        }
        case TagPlainStorage::UInt64: {
            const uint64_t v = reader.ReadUInt64("a UInt64 value");
            std::memcpy(member, &v, sizeof v);
            break;
        }
        case TagPlainStorage::Float: {
            const float v = reader.ReadFloat("a Float value");
            std::memcpy(member, &v, sizeof v);
            break;
        }
        case TagPlainStorage::Double: {
            const double v = reader.ReadDouble("a Double value");
            std::memcpy(member, &v, sizeof v);
            break;
        }
        case TagPlainStorage::Bool:
            *static_cast<bool*>(member) = reader.ReadBool("a Bool value");
            break;
        case TagPlainStorage::Text:
            static_cast<std::string*>(member)->assign(reader.ReadTextView("a text value"));
            break;
        case TagPlainStorage::None:
            break;
    }
}

// One plain value of a member kind in the binary form; none, reading nothing, for Category, Map, List,
// Class and codes outside the kinds.
TagScalar ReadBinaryScalar(ByteReader& reader, TagPropertyType kind);

// Reads a plain value of `kind` straight into `out` when the kind is read as M and answers true;
// otherwise reads nothing and answers false (the caller then reads the value as a TagScalar).
template <class M>
bool ReadBinaryInto(ByteReader& reader, TagPropertyType kind, M& out) {
    if constexpr (std::is_same_v<M, int32_t>) {
        if (kind == TagPropertyType::Int || kind == TagPropertyType::Enum) {
            out = reader.ReadInt32("an Int value");
            return true;
        }
    } else if constexpr (std::is_same_v<M, uint32_t>) {
        if (kind == TagPropertyType::UInt || kind == TagPropertyType::UniqueID ||
            kind == TagPropertyType::Translation) {
            out = reader.ReadUInt32("a UInt value");
            return true;
        }
    } else if constexpr (std::is_same_v<M, int64_t>) {
        if (kind == TagPropertyType::Int64) {
            out = reader.ReadInt64("an Int64 value");
            return true;
        }
    } else if constexpr (std::is_same_v<M, uint64_t>) {
        if (kind == TagPropertyType::UInt64) {
            out = reader.ReadUInt64("a UInt64 value");
            return true;
        }
    } else if constexpr (std::is_same_v<M, float>) {
        if (kind == TagPropertyType::Float) {
            out = reader.ReadFloat("a Float value");
            return true;
        }
    } else if constexpr (std::is_same_v<M, double>) {
        if (kind == TagPropertyType::Double) {
            out = reader.ReadDouble("a Double value");
            return true;
        }
    } else if constexpr (std::is_same_v<M, bool>) {
        if (kind == TagPropertyType::Bool) {
            out = reader.ReadBool("a Bool value");
            return true;
        }
    } else if constexpr (std::is_same_v<M, std::string>) {
        if (IsTextPropertyType(kind)) {
            out.assign(reader.ReadTextView("a text value"));
            return true;
        }
    }
    return false;
}

}  // namespace kx
