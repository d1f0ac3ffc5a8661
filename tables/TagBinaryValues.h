#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "tables/ByteReader.h"
#include "tables/TagPropertyType.h"
#include "tables/TagScalar.h"

namespace kx {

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
