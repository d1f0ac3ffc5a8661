#include "tables/TagPropertyType.h"

#include <array>

namespace kx {

std::string_view TagPropertyTypeName(TagPropertyType type) {
    static constexpr std::array<std::string_view, 23> kNames = {
        "",     "Int",    "Int64",    "UInt",     "UInt64", "Float",   "Double",     "String",
        "Bool", "Prefab", "Sound",    "Material", "Shader", "Texture", "Category",   "Map",
        "List", "Class",  "UniqueID", "Sprite",   "Atlas",  "Enum",    "Translation"};
    auto code = static_cast<int32_t>(type);
    return IsKnownPropertyType(type) ? kNames[static_cast<size_t>(code)] : std::string_view{};
}

bool IsTextPropertyType(TagPropertyType type) {
    switch (type) {
        case TagPropertyType::String:
        case TagPropertyType::Prefab:
        case TagPropertyType::Sound:
        case TagPropertyType::Material:
        case TagPropertyType::Shader:
        case TagPropertyType::Texture:
        case TagPropertyType::Sprite:
        case TagPropertyType::Atlas:
            return true;
        default:
            return false;
    }
}

}  // namespace kx
