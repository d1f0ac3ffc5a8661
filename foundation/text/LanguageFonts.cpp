/*
 * Chooses a font by language and hands it to both shared UI fonts. GetFontPath names the font, and
 * GetFont turns that into one of three answers: a resources path, "" for the built-in font, or
 * none if the file is missing. Only the last one logs a warning.
 */
#include "foundation/text/LanguageFonts.h"

#include <string_view>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "foundation/env/AppEnvironment.h"
#include "foundation/text/SharedUIFonts.h"

namespace kx {

void LanguageFonts::ApplyCurrentLanguage() {
    ApplyFonts(AppEnvironment::GetLanguage());
}

void LanguageFonts::ApplyFonts(LanguageType language) {
    const std::optional<std::string> font = GetFont(language);
    if (!font) {
        engine::Log::Warning(std::string("font \"") + GetFontPath(language) +
                             "\" is missing from the assets: texts print in the fallback fonts");
    }
    // Passed on even when it is none, so that the previous language's font does not stay in use.
    SharedUIFonts::SetDynamicFont(SharedUIFonts::kCommonUI, font);
    // Numbers always print in the text font of the language.
    SharedUIFonts::SetDynamicFont(SharedUIFonts::kNumber, font);
}

const char* LanguageFonts::GetFontPath(LanguageType language) {
    switch (language) {
        case LanguageType::KOR:
            return "Font/CookieRunBlack";
        case LanguageType::ENG:
        case LanguageType::IT:
        case LanguageType::ID:
            return "Font/LuckiestGuy-Regular";
        case LanguageType::JPN:
        case LanguageType::ZH_HANS:
        case LanguageType::ZH_HANT:
            return kBuiltInFont;
        case LanguageType::TH:
            return "Font/NotoSerifThai-Bold";
        default:
            // Languages not named above share this font, so a new one works without a case of its
            // own.
            return "Font/NotoSans-Bold";
    }
}

std::optional<std::string> LanguageFonts::GetFont(LanguageType language) {
    const std::string_view path = GetFontPath(language);
    // Comparing as string_view compares the characters, not the pointers. The built-in font is
    // answered before the existence check, so it is never reported missing.
    if (path == kBuiltInFont) {
        return std::string();
    }
    if (!engine::Resources::Exists(path)) {
        return std::nullopt;
    }
    return std::string(path);
}

}  // namespace kx
