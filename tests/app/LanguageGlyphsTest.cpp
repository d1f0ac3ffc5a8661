// Every text of the string table, in every language, has each of its characters in the font that language
// prints with or in one of the fallback fonts: no screen shows a box for a character in any language.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Resources.h"
#include "engine/ui/sdl/SdlFonts.h"
#include "foundation/env/AppEnvironment.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/text/LanguageFonts.h"
#include "tables/TableFileStore.h"
#include "tables/TagDataLoader.h"
#include "tables/TagLanguageNames.h"
#include "tables/TagStringTable.h"

namespace kx {
namespace {

std::filesystem::path FromEnvironment(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : fallback;
}

TEST(LanguageGlyphsTest, EveryCharacterOfEveryTextHasAFontInEveryLanguage) {
    engine::Resources::SetRoots({FromEnvironment("KX_SOURCE_DIR", KX_SOURCE_DIR) / "assets",
                                 FromEnvironment("KX_BINARY_DIR", KX_BINARY_DIR) / "assets"});
    TableFileStore files(FromEnvironment("KX_SOURCE_DIR", KX_SOURCE_DIR) / "data");
    TagDataLoader loader(files);
    SingletonHelper<TagDataLoader>::SetInstance(&loader);
    ASSERT_NE(loader.LoadText("TagRoot.txt", LanguageType::ENG, true, 0), nullptr) << loader.LastError();
    const TagStringTable* texts = loader.GetStringTable();
    ASSERT_NE(texts, nullptr);
    engine::ui::sdl::SdlFonts fonts;
    const auto missing = [&fonts](const std::string& text, LanguageType language) {
        const std::string font = LanguageFonts::GetFontPath(language);
        return fonts.Missing(text, font == LanguageFonts::kBuiltInFont ? "" : font, 32);
    };
    for (const auto& [uid, entry] : texts->Entries()) {
        for (const auto& [language, text] : static_cast<const TagStringEntryMulti&>(*entry).GetTexts()) {
            EXPECT_EQ(missing(text, language), "")
                << "text " << uid << " in " << TagLanguageNames::Name(language) << ": \"" << text << "\"";
        }
    }
    // The language list names each language in that language's font.
    for (int i = 0; i < static_cast<int>(LanguageType::Max_Count); ++i) {
        const auto language = static_cast<LanguageType>(i);
        const std::string name(AppEnvironment::GetLanguageDisplayName(language));
        EXPECT_EQ(missing(name, language), "") << name;
    }
    SingletonHelper<TagDataLoader>::SetInstance(nullptr);
    engine::Resources::SetRoots({});
}

}  // namespace
}  // namespace kx
