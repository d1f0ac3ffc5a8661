#pragma once

#include <optional>
#include <string_view>

#include "foundation/env/AppKinds.h"

namespace kx {

// The language keys of the text string file ("KOR", "ENG", ...), in the languages' stored order.
class TagLanguageNames {
public:
    // "" for Max_Count or any value outside the languages.
    static std::string_view Name(LanguageType language);
    static std::optional<LanguageType> FromName(std::string_view name);
};

}  // namespace kx
