/*
 * Covers two effects of the current language: the text a translation component writes into the
 * label on its node, and the font that the shared UI fonts resolve to. The text tests build a
 * template, instantiate it and then toggle the copy's active state, because enabling is the moment
 * when a language change is noticed. The font tests create small files under a temporary resource
 * root, so that some languages find their font and others do not. Language, translation source,
 * resource roots and shared fonts are static state, which the fixtures set up and reset around the
 * tests.
 */
#include "foundation/text/KXUITextTranslation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/ui/UILabel.h"
#include "foundation/env/AppEnvironment.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/text/ITranslationTable.h"
#include "foundation/text/LanguageFonts.h"
#include "foundation/text/SharedUIFonts.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

// Texts per language, as the string table answers them.
class LanguageTable : public ITranslationTable, public ITranslationSource {
public:
    std::optional<std::string> GetText(uint32_t id) const override {
        // The language is part of the key and is read on each call, so AppEnvironment::SetLanguage
        // changes the answers without touching the table.
        const auto found = texts.find({AppEnvironment::GetLanguage(), id});
        return found == texts.end() ? std::optional<std::string>("[EmptyString]") : found->second;
    }
    const ITranslationTable* GetStringTable() const override { return this; }

    std::map<std::pair<LanguageType, uint32_t>, std::string> texts;
};

class TextTranslationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::UseMemory();
        AppEnvironment::Reset();
        // No language is chosen after Reset, and the tests rely on it being KOR at that point.
        table.texts = {{{LanguageType::KOR, 7}, "안녕"}, {{LanguageType::ENG, 7}, "Hello"}};
        SingletonHelper<ITranslationSource>::SetInstance(&table);
    }
    void TearDown() override {
        // The singleton holds a pointer to the table member, so it has to be cleared before the
        // fixture is destroyed.
        SingletonHelper<ITranslationSource>::ClearInstance();
        AppEnvironment::Reset();
    }

    // A label node whose translation was set in its template before it came to life.
    KXUITextTranslation* MakeLabel(uint32_t id, bool updateAtEnable = false) {
        prototype = engine::Node::CreatePrototype("label");
        prototype->AddComponent<engine::ui::UILabel>()->SetText("design");
        auto* translation = prototype->AddComponent<KXUITextTranslation>();
        translation->m_UpdateAtEnable = updateAtEnable;
        // Setting the id on the template already renders into the template's own label, replacing
        // "design" when a table is available.
        translation->SetTranslationUID(id);
        node = engine::Node::Instantiate(*prototype);
        // Both components are looked up on the copy, not on the template, so the tests observe
        // what the instantiated node does.
        label = node->GetComponent<engine::ui::UILabel>();
        return node->GetComponent<KXUITextTranslation>();
    }

    // Declared first and therefore destroyed last: the engine outlives the template node held
    // further down.
    engine::Engine engine;
    LanguageTable table;
    // Kept alive, as templates are, so that a copy pointing back at it would show.
    std::unique_ptr<engine::Node> prototype;
    engine::Node* node = nullptr;
    engine::ui::UILabel* label = nullptr;
};

TEST_F(TextTranslationTest, RendersAtCreation) {
    KXUITextTranslation* translation = MakeLabel(7);
    EXPECT_EQ(label->GetText(), "안녕");
    EXPECT_EQ(translation->GetTranslationValue(), "안녕");
    EXPECT_EQ(translation->GetRenderedLanguage(), LanguageType::KOR);
}

// Id 0 is a valid request for empty text: it overwrites "design" instead of leaving the label
// alone.
TEST_F(TextTranslationTest, IdZeroShowsEmptyText) {
    KXUITextTranslation* translation = MakeLabel(0);
    EXPECT_EQ(label->GetText(), "");
    EXPECT_EQ(translation->GetTranslationValue(), "");
}

TEST_F(TextTranslationTest, RefreshesWhenEnabledAfterALanguageChange) {
    MakeLabel(7);
    node->SetActive(false);
    AppEnvironment::SetLanguage(LanguageType::ENG);
    // A language change alone does not reach an inactive node; the old text stays until the node
    // is enabled again.
    EXPECT_EQ(label->GetText(), "안녕");
    node->SetActive(true);
    EXPECT_EQ(label->GetText(), "Hello");
    // The template still shows Korean, which proves that the copy wrote to its own label and not
    // back into the one it was copied from.
    EXPECT_EQ(prototype->GetComponent<engine::ui::UILabel>()->GetText(), "안녕");
}

TEST_F(TextTranslationTest, EnableWithoutALanguageChangeKeepsTheText) {
    MakeLabel(7);
    // Written behind the component's back as a marker: a refresh would bring the Korean text back,
    // so its survival shows that enabling in an unchanged language renders nothing.
    label->SetText("changed");
    node->SetActive(false);
    node->SetActive(true);
    EXPECT_EQ(label->GetText(), "changed");
}

// Same steps as the test before, but with m_UpdateAtEnable set the marker is overwritten although
// the language is still KOR.
TEST_F(TextTranslationTest, UpdateAtEnableRefreshesOnEveryEnable) {
    MakeLabel(7, true);
    label->SetText("changed");
    node->SetActive(false);
    node->SetActive(true);
    EXPECT_EQ(label->GetText(), "안녕");
}

TEST_F(TextTranslationTest, SettingTheIdRefreshesWhileDisabled) {
    KXUITextTranslation* translation = MakeLabel(0);
    node->SetActive(false);
    table.texts[{LanguageType::KOR, 9}] = "둘";
    // Setting an id renders at once, even on an inactive node, with no need to wait for the next
    // enable.
    translation->SetTranslationUID(9);
    EXPECT_EQ(label->GetText(), "둘");
}

TEST_F(TextTranslationTest, BeforeTheTablesTheDesignTextStaysAndTheLanguageIsRecorded) {
    SingletonHelper<ITranslationSource>::ClearInstance();
    KXUITextTranslation* translation = MakeLabel(7);
    EXPECT_EQ(label->GetText(), "design");
    // nullopt means that no lookup was possible, as opposed to the empty string that id 0 yields.
    EXPECT_EQ(translation->GetTranslationValue(), std::nullopt);
    EXPECT_EQ(translation->GetRenderedLanguage(), LanguageType::KOR);

    // The source arriving later does not help: KOR was already recorded as rendered, so enabling
    // sees no language change and the design text remains. A new id, a different language or
    // m_UpdateAtEnable would be needed to refresh it.
    SingletonHelper<ITranslationSource>::SetInstance(&table);
    node->SetActive(false);
    node->SetActive(true);
    EXPECT_EQ(label->GetText(), "design");
}

TEST_F(TextTranslationTest, ANodeWithoutLabelIsTolerated) {
    engine::Node* bare = engine::Node::Create("bare");
    auto* translation = bare->AddComponent<KXUITextTranslation>();
    translation->SetTranslationUID(7);
    // Id 7 has a Korean text, yet without a label the value stays empty, while the language is
    // still recorded.
    EXPECT_EQ(translation->GetTranslationValue(), "");
    EXPECT_EQ(translation->GetRenderedLanguage(), LanguageType::KOR);
}

class LanguageFontsTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = folder.Path();
        std::filesystem::create_directories(root / "Font");
        // Just these two fonts exist, and their content is a dummy word, so the tests depend on
        // the files being found and not on their being real fonts. Each temporary stream closes at
        // the end of its statement, before the roots are set.
        std::ofstream(root / "Font" / "NotoSerifThai-Bold.ttf") << "font";
        std::ofstream(root / "Font" / "NotoSans-Bold.ttf") << "font";
        engine::Resources::SetRoots({root});
        SharedUIFonts::Reset();
    }
    void TearDown() override {
        engine::Resources::Reset();
        SharedUIFonts::Reset();
        AppEnvironment::Reset();
    }

    testsupport::TempFolder folder;
    std::filesystem::path root;
};

TEST_F(LanguageFontsTest, BothSharedFontsTakeTheLanguageFont) {
    LanguageFonts::ApplyFonts(LanguageType::TH);
    EXPECT_EQ(SharedUIFonts::GetDynamicFont(SharedUIFonts::kCommonUI), "Font/NotoSerifThai-Bold");
    EXPECT_EQ(SharedUIFonts::GetDynamicFont(SharedUIFonts::kNumber), "Font/NotoSerifThai-Bold");
    // The name of a shared font resolves to the font chosen for the language; other names come
    // back unchanged.
    EXPECT_EQ(SharedUIFonts::Resolve("Font/Font_Number"), "Font/NotoSerifThai-Bold");
    EXPECT_EQ(SharedUIFonts::Resolve("Font/Other"), "Font/Other");
}

TEST_F(LanguageFontsTest, AMissingFontLeavesBothWithout) {
    // Fills both fonts first, so that the nullopt below shows the Thai font being dropped when the
    // Korean one is not found, rather than never having been set.
    LanguageFonts::ApplyFonts(LanguageType::TH);
    LanguageFonts::ApplyFonts(LanguageType::KOR);
    EXPECT_EQ(SharedUIFonts::GetDynamicFont(SharedUIFonts::kCommonUI), std::nullopt);
    EXPECT_EQ(SharedUIFonts::GetDynamicFont(SharedUIFonts::kNumber), std::nullopt);
}

// GetFont has three outcomes: a path when the font is found, empty text for JPN and ZH_HANT, and
// nullopt when the language has a font path but no such file, as with ENG here. An unknown value
// such as 99 falls back to NotoSans-Bold. GetFontPath names the path whether or not the file
// exists.
TEST_F(LanguageFontsTest, FontsByLanguage) {
    EXPECT_EQ(LanguageFonts::GetFont(LanguageType::JPN), "");
    EXPECT_EQ(LanguageFonts::GetFont(LanguageType::ZH_HANT), "");
    EXPECT_EQ(LanguageFonts::GetFont(LanguageType::RU), "Font/NotoSans-Bold");
    EXPECT_EQ(LanguageFonts::GetFont(static_cast<LanguageType>(99)), "Font/NotoSans-Bold");
    EXPECT_EQ(LanguageFonts::GetFont(LanguageType::ENG), std::nullopt);
    EXPECT_STREQ(LanguageFonts::GetFontPath(LanguageType::ENG), "Font/LuckiestGuy-Regular");
    EXPECT_STREQ(LanguageFonts::GetFontPath(LanguageType::KOR), "Font/CookieRunBlack");
}

TEST_F(LanguageFontsTest, CurrentLanguageIsApplied) {
    engine::PlayerPrefs::UseMemory();
    AppEnvironment::SetLanguage(LanguageType::DE);
    LanguageFonts::ApplyCurrentLanguage();
    EXPECT_EQ(SharedUIFonts::GetDynamicFont(SharedUIFonts::kCommonUI), "Font/NotoSans-Bold");
}

}  // namespace
}  // namespace kx
