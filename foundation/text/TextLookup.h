#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kx {

// The text of a translation id in the current language, read through the translation source published
// as SingletonHelper<ITranslationSource>. None while no tables are loaded; "" for id 0 and for a text that
// is empty in this language; an id without entry shows as "[EmptyString]", an entry that holds no text in
// this language at all as "[EmptyString] " and the id.
class TextLookup {
public:
    static constexpr const char* kEmptyPlaceholder = "[EmptyString]";

    static std::optional<std::string> GetText(uint32_t id);
};

}  // namespace kx
