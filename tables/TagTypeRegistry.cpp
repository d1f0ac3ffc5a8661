#include "tables/TagTypeRegistry.h"

#include <unordered_map>

namespace kx {
namespace {
std::unordered_map<std::string, const TagType*>& Types() {
    static std::unordered_map<std::string, const TagType*> types;
    return types;
}
}  // namespace

bool TagTypeRegistry::Register(const TagType& type) {
    return Types().emplace(type.FullName(), &type).second;
}

const TagType* TagTypeRegistry::FindType(const std::string& fullName) {
    auto it = Types().find(fullName);
    return it == Types().end() ? nullptr : it->second;
}

}  // namespace kx
