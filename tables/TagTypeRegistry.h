#pragma once

#include <string>
#include <string_view>

#include "tables/TagType.h"

namespace kx {

// Full type name -> type, so that a reader can create a record from a name found in a file.
class TagTypeRegistry {
public:
    // False, and nothing changes, when the name is present already.
    static bool Register(const TagType& type);
    static const TagType* FindType(std::string_view fullName);
};

}  // namespace kx
