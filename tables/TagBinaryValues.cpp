#include "tables/TagBinaryValues.h"

namespace kx {

TagPlainStorage BinaryStorageOf(TagPropertyType kind) {
    switch (kind) {
        case TagPropertyType::Int:
        case TagPropertyType::Enum:
            return TagPlainStorage::Int32;
        case TagPropertyType::Int64:
            return TagPlainStorage::Int64;
        case TagPropertyType::UInt:
        case TagPropertyType::UniqueID:
        case TagPropertyType::Translation:
            return TagPlainStorage::UInt32;
        case TagPropertyType::UInt64:
            return TagPlainStorage::UInt64;
        case TagPropertyType::Float:
            return TagPlainStorage::Float;
        case TagPropertyType::Double:
            return TagPlainStorage::Double;
        case TagPropertyType::Bool:
            return TagPlainStorage::Bool;
        default:
            return IsTextPropertyType(kind) ? TagPlainStorage::Text : TagPlainStorage::None;
    }
}

TagScalar ReadBinaryScalar(ByteReader& reader, TagPropertyType kind) {
    switch (kind) {
        case TagPropertyType::Int:
        case TagPropertyType::Enum:
            return reader.ReadInt32("an Int value");
        case TagPropertyType::Int64:
            return reader.ReadInt64("an Int64 value");
        case TagPropertyType::UInt:
        case TagPropertyType::UniqueID:
        case TagPropertyType::Translation:
            return reader.ReadUInt32("a UInt value");
        case TagPropertyType::UInt64:
            return reader.ReadUInt64("a UInt64 value");
        case TagPropertyType::Float:
            return reader.ReadFloat("a Float value");
        case TagPropertyType::Double:
            return reader.ReadDouble("a Double value");
        case TagPropertyType::Bool:
            return reader.ReadBool("a Bool value");
        default:
            if (IsTextPropertyType(kind)) {
                return reader.ReadText("a text value");
            }
            return {};
    }
}

}  // namespace kx
