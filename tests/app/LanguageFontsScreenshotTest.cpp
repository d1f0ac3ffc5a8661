#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "foundation/env/AppEnvironment.h"
#include "popups/core/helper/PopupHelper.h"
#include "popups/settings/KXPopup_SelectLanguageList.h"
#include "popups/settings/KXPopup_Setting.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/TutorialPlayer.h"
#include "tests/engine/ui/support/GlyphCheck.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

using engine::ui::testsupport::glyphs::ExpectGlyphsDrawn;
using testing::GameHarness;

struct Script {
    const char* name;
    LanguageType language;
};

class LanguageFontsScreenshotTest : public ::testing::TestWithParam<Script> {
protected:
    static testing::FakeDeviceLocale InAmerica() {
        testing::FakeDeviceLocale locale;
        locale.telephoneRegion = locale.deviceRegion = "US";
        locale.languageCode = "en";
        locale.languageId = "en_us";
        return locale;
    }
    KXPopup_Setting* OpenSettings(GameHarness& game) {
        if (!game.Tap("UI Root/FieldParent/UIFieldMain/Buttons/Setting") ||
            !game.StepUntil([] { return PopupHelper::IsPopupShown(PopupKind::Setting); }, 120)) {
            return nullptr;
        }
        game.Step(60);  // the opening animation ends
        return PopupHelper::GetPopup<KXPopup_Setting>(PopupKind::Setting);
    }

    kx::testsupport::TempFolder folder;
};

// The settings' language list names each language in its own script.
TEST_P(LanguageFontsScreenshotTest, TheLanguageListDrawsEachNameInItsScript) {
    const Script script = GetParam();
    GameHarness game(folder.Path(), InAmerica());
    game.Boot();
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField));
    testing::TutorialPlayer player(game);
    ASSERT_TRUE(player.PlayUntil([] { return testing::NoTutorialLeft() && testing::InputIsFree(); }, 3000))
        << testing::ShownTutorialStep();

    KXPopup_Setting* settings = OpenSettings(game);
    ASSERT_NE(settings, nullptr) << game.DescribeTree("UI Root/PopupParent");
    ASSERT_TRUE(game.TapNode(&settings->m_LanguageButton->GetNode()));
    ASSERT_TRUE(game.StepUntil([] { return PopupHelper::IsPopupShown(PopupKind::SelectLanguageList); }, 120));
    game.Step(60);
    auto* list = PopupHelper::GetPopup<KXPopup_SelectLanguageList>(PopupKind::SelectLanguageList);
    ASSERT_NE(list, nullptr);
    KXPopup_SelectLanguageListItem& item = *list->Items()[static_cast<int>(script.language)];
    ASSERT_EQ(item.m_LanguageName->GetText(), AppEnvironment::GetLanguageDisplayName(script.language));
    ExpectGlyphsDrawn(*item.m_LanguageName, std::string("language-list-") + script.name,
                      [&game] { game.Step(); });

    game.PressBack();
    EXPECT_TRUE(
        game.StepUntil([] { return !PopupHelper::IsPopupShown(PopupKind::SelectLanguageList); }, 120));
    EXPECT_TRUE(PopupHelper::IsPopupShown(PopupKind::Setting)) << "back leads to the settings";
}

INSTANTIATE_TEST_SUITE_P(Scripts, LanguageFontsScreenshotTest,
                         ::testing::Values(Script{"Korean", LanguageType::KOR},
                                           Script{"Japanese", LanguageType::JPN},
                                           Script{"Chinese", LanguageType::ZH_HANS},
                                           Script{"Thai", LanguageType::TH},
                                           Script{"Hindi", LanguageType::HI}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kx
