#pragma once

#include <string>

#include "tables/ByteWriter.h"
#include "tables/TagPropertyInfo.h"
#include "tables/TagScalar.h"
#include "tables/TagType.h"

namespace kx {

// How plain table values are typed and spelled. Conversion failures throw TagConversionError.
class TagValueConverter {
public:
    static TagScalar ConvertProperty(const TagPropertyInfo& member, const std::string& text);
    static TagScalar ConvertElement(const TagType& elementType, const std::string& text);
    static bool IsRowType(const TagType& type) { return type.IsRow(); }
    static bool IsTextType(const TagType& type) { return type.Kind() == TagTypeKind::Text; }
    static bool IsPlainValueType(const TagType& type);
    static TagPropertyType PropertyTypeOf(const TagType& type);
    // Nothing for a value whose type has no binary plain form.
    static void WriteBinaryValue(const TagScalar& value, ByteWriter& writer);
    // The text form of a plain value: decimal integers, shortest round-trip floats, True/False.
    static std::string ToText(const TagScalar& value);
    // An enumeration value by member name, or the decimal value when it has no name.
    static std::string EnumText(const TagType* enumType, int32_t value);
};

}  // namespace kx
