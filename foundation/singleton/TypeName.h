#pragma once

#include <string>
#include <typeinfo>

namespace kx {

// The unqualified name of a type ("KXSoundManager" for kx::KXSoundManager).
std::string DemangledTypeName(const char* mangled);

template <class T>
std::string ShortTypeName() {
    const std::string full = DemangledTypeName(typeid(T).name());
    const size_t scope = full.rfind("::");
    return scope == std::string::npos ? full : full.substr(scope + 2);
}

}  // namespace kx
