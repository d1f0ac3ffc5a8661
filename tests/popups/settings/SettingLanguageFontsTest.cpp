/*
 * Switches the game to each of five languages through the real settings popups and checks that the
 * language's name is then drawn with real glyphs. The fixture loads the build's own resources and
 * lets labels find their fonts through the shared UI fonts. The test taps from the settings to the
 * language list and the confirm popup, then opens the settings again and hands the label to the
 * glyph check. Resource roots, shared fonts and language are global state, so TearDown puts them
 * back.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "foundation/env/AppEnvironment.h"
#include "foundation/text/LanguageFonts.h"
#include "foundation/text/SharedUIFonts.h"
#include "localserver/options/OptionStore.h"
#include "popups/core/helper/PopupHelper.h"
#include "popups/settings/KXPopup_SelectLanguageConfirm.h"
#include "popups/settings/KXPopup_SelectLanguageList.h"
#include "popups/settings/KXPopup_Setting.h"
#include "popups/settings/SettingTemplates.h"
#include "tests/engine/ui/support/GlyphCheck.h"
#include "tests/popups/core/PopupFixture.h"

namespace kx {
namespace {

// One language to try. The name ends up in the test's name and in the name given to the glyph
// check, such as "settings-in-Thai".
struct Script {
    const char* name;
    LanguageType language;
};

// The settings over the build's fonts, with labels printing through the shared UI fonts as in the game.
class SettingLanguageFontsTest : public testing::PopupFixture, public ::testing::WithParamInterface<Script> {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        // Saved before the default roots replace them, so that TearDown can restore exactly what
        // was set.
        savedRoots = engine::Resources::GetRoots();
        engine::Resources::UseDefaultRoots(KX_SOURCE_DIR, KX_BINARY_DIR);
        SettingTemplates::RegisterAll();
        engine::PlayerPrefs::UseMemory();
        // Every case starts from English, so choosing any of the listed languages is a real change
        // and brings up the confirm popup.
        AppEnvironment::SetLanguage(LanguageType::ENG);
        SingletonHelper<OptionStore>::Create();
        SingletonHelper<OptionStore>::Instance()->Load();
        CreateLocker();
        SharedUIFonts::InstallLabelResolver();
        // Comes last, once the language is set and labels have their resolver.
        LanguageFonts::ApplyCurrentLanguage();
    }
    void TearDown() override {
        SharedUIFonts::Reset();
        SingletonHelper<OptionStore>::Destroy();
        SingletonHelper<KXInputLocker>::Destroy();
        AppEnvironment::Reset();
        PopupFixture::TearDown();
        // The roots go back last, after the popups and fonts that used the build's resources are
        // gone.
        engine::Resources::SetRoots(savedRoots);
    }
    KXPopup_Setting* Open() {
        PopupHelper::OpenPopup(std::make_shared<KXPopup_Setting::SettingData>());
        Settle();
        return PopupHelper::GetPopup<KXPopup_Setting>(PopupKind::Setting);
    }

    std::vector<std::filesystem::path> savedRoots;
};

// After the player switches to a language, the screens print its texts in the language's font.
TEST_P(SettingLanguageFontsTest, AfterSwitchingTheSettingsNameTheLanguageInItsGlyphs) {
    const Script script = GetParam();
    KXPopup_Setting* popup = Open();
    ASSERT_NE(popup, nullptr);
    Tap(&popup->m_LanguageButton->GetNode());
    Settle();
    auto* list = PopupHelper::GetPopup<KXPopup_SelectLanguageList>(PopupKind::SelectLanguageList);
    ASSERT_NE(list, nullptr);
    // The list holds its items in the order of the language enum, so the enum value serves as the
    // index.
    Tap(&list->Items()[static_cast<int>(script.language)]->m_Button->GetNode());
    Settle();
    auto* confirm = PopupHelper::GetPopup<KXPopup_SelectLanguageConfirm>(PopupKind::SelectLanguageConfirm);
    ASSERT_TRUE(confirm != nullptr && confirm->IsShow());
    Tap(&confirm->m_OkButton->GetNode());
    // The switch gets four steps to finish before the language is read.
    Step(4);
    ASSERT_EQ(AppEnvironment::GetLanguage(), script.language);

    // The settings are closed and opened anew, so the label is read from a popup shown after the
    // switch.
    PopupHelper::CloseAllPopups();
    Settle();
    popup = Open();
    ASSERT_EQ(popup->m_LBLanguage->GetText(), AppEnvironment::GetLanguageDisplayName(script.language));
    // The check gets a way to advance the fixture by a step, so it can have frames run itself.
    engine::ui::testsupport::glyphs::ExpectGlyphsDrawn(
        *popup->m_LBLanguage, std::string("settings-in-") + script.name, [this] { Step(); });
}

// The last argument names each case after its script. Test names allow only letters and digits
// here, so a new entry needs a name without spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Scripts, SettingLanguageFontsTest,
                         ::testing::Values(Script{"Korean", LanguageType::KOR},
                                           Script{"Japanese", LanguageType::JPN},
                                           Script{"Chinese", LanguageType::ZH_HANS},
                                           Script{"Thai", LanguageType::TH},
                                           Script{"Hindi", LanguageType::HI}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kx
