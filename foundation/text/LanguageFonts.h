#pragma once

#include <optional>
#include <string>

#include "foundation/env/AppKinds.h"

namespace kx {

// The font each language is written in, applied to the two shared UI fonts.
class LanguageFonts {
public:
    // The engine's built-in font, which JPN, ZH_HANS and ZH_HANT use.
    static constexpr const char* kBuiltInFont = "Arial.ttf";

    static void ApplyCurrentLanguage();
    // Both shared UI fonts take the language's font; a missing font leaves both without one.
    static void ApplyFonts(LanguageType language);
    // The font resources path of the language ("" for the built-in font); none when the font file is
    // not among the resources.
    static std::optional<std::string> GetFont(LanguageType language);
    // The resources path the language's font is read from, or kBuiltInFont.
    static const char* GetFontPath(LanguageType language);
};

}  // namespace kx
