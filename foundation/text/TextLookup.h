#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kx {

// The text of a translation id in the current language, read through the translation source published
// as SingletonHelper<ITranslationSource>. None while no tables are loaded; "" for id 0; a missing text
// shows as "[EmptyString]", an empty one as "[EmptyString] " and the id.
class TextLookup {
public:
    static constexpr const char* kEmptyPlaceholder = "[EmptyString]";

    static std::optional<std::string> GetText(uint32_t id);
};

}  // namespace kx
