/*
 * Turns table text into typed scalars, and scalars back into text or bytes. ConvertProperty picks
 * the parser by a member's property type and ConvertElement by a type's kind; both use the strict
 * parsers at the top, which trim blanks, demand that the whole text is consumed and throw through
 * Fail. Enum text is the exception and falls back to 0. Output goes by the alternative that the
 * scalar holds, so the type chosen while parsing also decides the width that is written.
 */
#include "tables/TagValueConverter.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "tables/TagFormatError.h"

namespace kx {
namespace {

std::string Trim(const std::string& text) {
    size_t b = 0;
    size_t e = text.size();
    // The cast matters: isspace is undefined for negative values, which a plain char can hold for
    // bytes above 127.
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) {
        ++b;
    }
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) {
        --e;
    }
    // For empty or all-blank text b equals e, and the result is empty.
    return text.substr(b, e - b);
}

// The message is a phrase and not a sentence, for example: a Bool value, found "yes".
[[noreturn]] void Fail(const char* type, const std::string& text) {
    throw TagConversionError("a " + std::string(type) + " value, found \"" + text + "\"");
}

template <class T>
T ParseInteger(const std::string& raw, const char* type) {
    std::string text = Trim(raw);
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // from_chars does not accept a leading plus sign, so it is stepped over here.
    if (begin != end && *begin == '+') {
        ++begin;
    }
    T value{};
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // All of the text has to be a number that fits T. "12a" stops before the end, "4294967296" is
    // out of range for uint32_t, and "-1" is no match for an unsigned type. The error quotes the
    // raw text, blanks included.
    if (begin == end || ec != std::errc() || ptr != end) {
        Fail(type, raw);
    }
    return value;
}

template <class T>
T ParseFloating(const std::string& raw, const char* type) {
    std::string text = Trim(raw);
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    if (begin != end && *begin == '+') {
        ++begin;
    }
    T value{};
    auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
    // from_chars also reads "inf" and "nan", so the isfinite test is what turns them away. The
    // general format takes both "1500" and "1.5e3".
    if (begin == end || ec != std::errc() || ptr != end || !std::isfinite(value)) {
        Fail(type, raw);
    }
    return value;
}

// Letter case and outer blanks do not matter, but only the two words are accepted; "1" and "0"
// fail.
bool ParseBool(const std::string& raw) {
    std::string text = Trim(raw);
    std::string lower;
    for (char c : text) {
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    if (lower == "true") {
        return true;
    }
    if (lower == "false") {
        return false;
    }
    Fail("Bool", raw);
}

}  // namespace

TagScalar TagValueConverter::ConvertProperty(const TagPropertyInfo& member, const std::string& text) {
    const TagPropertyAttribute* attribute = member.Attribute();
    if (attribute == nullptr) {
        return {};
    }
    switch (attribute->PropertyType) {
        case TagPropertyType::Int:
            return ParseInteger<int32_t>(text, "Int");
        case TagPropertyType::Int64:
            return ParseInteger<int64_t>(text, "Int64");
        case TagPropertyType::UInt:
        case TagPropertyType::UniqueID:
        case TagPropertyType::Translation:
            return ParseInteger<uint32_t>(text, "UInt");
        case TagPropertyType::UInt64:
            return ParseInteger<uint64_t>(text, "UInt64");
        case TagPropertyType::Float:
            return ParseFloating<float>(text, "Float");
        case TagPropertyType::Double:
            return ParseFloating<double>(text, "Double");
        case TagPropertyType::Bool:
            return ParseBool(text);
        case TagPropertyType::Enum: {
            if (attribute->ValueType != nullptr) {
                // A member name is tried first, on the text as it stands, without trimming.
                if (auto value = attribute->ValueType->EnumValueOf(text)) {
                    return *value;
                }
            }
            int32_t number = 0;
            auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
            // Text that is no known name still counts if it is entirely a decimal int32_t, which
            // reads back the numbers that EnumText writes for unnamed values. Anything else gives
            // 0 without an error: "7" gives 7, "7x" gives 0.
            return ec == std::errc() && ptr == text.data() + text.size() && !text.empty() ? number : 0;
        }
        default:
            // Text is passed on untouched, outer blanks included. The remaining property types
            // have no plain value and give a default scalar.
            if (IsTextPropertyType(attribute->PropertyType)) {
                return text;
            }
            return {};
    }
}

TagScalar TagValueConverter::ConvertElement(const TagType& elementType, const std::string& text) {
    switch (elementType.Kind()) {
        case TagTypeKind::Text:
            return text;
        // 16-bit kinds share the 32-bit parser and scalar, so the range checked here is the 32-bit
        // one.
        case TagTypeKind::UInt16:
        case TagTypeKind::UInt32:
            return ParseInteger<uint32_t>(text, "UInt");
        case TagTypeKind::UInt64:
            return ParseInteger<uint64_t>(text, "UInt64");
        case TagTypeKind::Int16:
        case TagTypeKind::Int32:
            return ParseInteger<int32_t>(text, "Int");
        case TagTypeKind::Int64:
            return ParseInteger<int64_t>(text, "Int64");
        case TagTypeKind::Double:
            return ParseFloating<double>(text, "Double");
        case TagTypeKind::Float:
            return ParseFloating<float>(text, "Float");
        case TagTypeKind::Bool:
            return ParseBool(text);
        default:
            return {};
    }
}

// Text and the 16-bit kinds count as not plain, although ConvertElement can convert them.
bool TagValueConverter::IsPlainValueType(const TagType& type) {
    switch (type.Kind()) {
        case TagTypeKind::Int32:
        case TagTypeKind::UInt32:
        case TagTypeKind::Int64:
        case TagTypeKind::UInt64:
        case TagTypeKind::Float:
        case TagTypeKind::Double:
        case TagTypeKind::Bool:
            return true;
        default:
            return false;
    }
}

TagPropertyType TagValueConverter::PropertyTypeOf(const TagType& type) {
    switch (type.Kind()) {
        case TagTypeKind::Row:
            return TagPropertyType::Class;
        case TagTypeKind::UInt32:
            return TagPropertyType::UInt;
        case TagTypeKind::UInt64:
            return TagPropertyType::UInt64;
        case TagTypeKind::Int32:
            return TagPropertyType::Int;
        case TagTypeKind::Int64:
            return TagPropertyType::Int64;
        case TagTypeKind::Double:
            return TagPropertyType::Double;
        case TagTypeKind::Float:
            return TagPropertyType::Float;
        case TagTypeKind::Bool:
            return TagPropertyType::Bool;
        // Kinds without a case of their own, such as Text and the 16-bit ones, are reported as
        // String.
        default:
            return TagPropertyType::String;
    }
}

// No type mark is written in front of the value, so a reader has to know the type already. Strings
// and empty scalars write nothing.
void TagValueConverter::WriteBinaryValue(const TagScalar& value, ByteWriter& writer) {
    if (const auto* v = std::get_if<uint32_t>(&value)) {
        writer.WriteUInt32(*v);
    } else if (const auto* v = std::get_if<uint64_t>(&value)) {
        writer.WriteUInt64(*v);
    } else if (const auto* v = std::get_if<int32_t>(&value)) {
        writer.WriteInt32(*v);
    } else if (const auto* v = std::get_if<int64_t>(&value)) {
        writer.WriteInt64(*v);
    } else if (const auto* v = std::get_if<double>(&value)) {
        writer.WriteDouble(*v);
    } else if (const auto* v = std::get_if<float>(&value)) {
        writer.WriteFloat(*v);
    } else if (const auto* v = std::get_if<bool>(&value)) {
        writer.WriteBool(*v);
    }
}

std::string TagValueConverter::ToText(const TagScalar& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // The branches are chosen at compile time, so to_chars is never compiled for strings
            // or bool, which it does not accept.
            if constexpr (std::is_same_v<V, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<V, bool>) {
                return v ? "True" : "False";
            } else if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else {
                // 64 characters are ample: an int64_t takes at most 20 and a shortest-form double
                // at most 24, which is why ec is not tested.
                char buffer[64];
                auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof(buffer), v);
                // to_chars adds no terminating zero, so the end has to come from ptr.
                return std::string(buffer, ptr);
            }
        },
        value);
}

std::string TagValueConverter::EnumText(const TagType* enumType, int32_t value) {
    if (enumType != nullptr) {
        if (const std::string* name = enumType->EnumNameOf(value)) {
            return *name;
        }
    }
    return std::to_string(value);
}

}  // namespace kx
