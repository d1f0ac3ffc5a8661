#pragma once

#include <cstdint>
#include <string_view>

namespace kx {

// Kind of a stored member. The numbers are in no file; the names are written into text headers.
enum class TagPropertyType : int32_t {
    Int = 1,
    Int64 = 2,
    UInt = 3,
    UInt64 = 4,
    Float = 5,
    Double = 6,
    String = 7,
    Bool = 8,
    Prefab = 9,
    Sound = 10,
    Material = 11,
    Shader = 12,
    Texture = 13,
    Category = 14,
    Map = 15,
    List = 16,
    Class = 17,
    UniqueID = 18,
    Sprite = 19,
    Atlas = 20,
    Enum = 21,
    Translation = 22,
};

std::string_view TagPropertyTypeName(TagPropertyType type);
constexpr bool IsKnownPropertyType(TagPropertyType type) {
    return static_cast<int32_t>(type) >= 1 && static_cast<int32_t>(type) <= 22;
}
// String, the asset path kinds, Sprite and Atlas: values written as quoted text.
bool IsTextPropertyType(TagPropertyType type);

enum class TagMemberKind : int32_t { None = 0, Property = 1, Field = 2 };

}  // namespace kx
