#include "tables/TagTypeRegistry.h"

#include <unordered_map>

namespace kx {
namespace {
// Names read from a file are looked up where they stand, without a text made for the lookup.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

std::unordered_map<std::string, const TagType*, NameHash, std::equal_to<>>& Types() {
    static std::unordered_map<std::string, const TagType*, NameHash, std::equal_to<>> types;
    return types;
}
}  // namespace

bool TagTypeRegistry::Register(const TagType& type) {
    return Types().emplace(type.FullName(), &type).second;
}

const TagType* TagTypeRegistry::FindType(std::string_view fullName) {
    auto it = Types().find(fullName);
    return it == Types().end() ? nullptr : it->second;
}

}  // namespace kx
