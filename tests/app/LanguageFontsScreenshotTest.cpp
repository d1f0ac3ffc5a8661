/*
 * Checks in the running game that languages are written and drawn in their own script, and that a
 * switch's state can be seen. The tests boot to the field, open the settings by tapping and, for
 * the language tests, open the language list from there; each step taps something the one before
 * has brought up. The opening helpers return null when a popup does not come, and the tests assert
 * on that before going on. Text is compared first and then its label goes to the glyph check,
 * while the switches are compared by pixels of one screen picture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
#include "tests/engine/ui/support/ScreenPicture.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

using engine::ui::testsupport::glyphs::ExpectGlyphsDrawn;
using testing::GameHarness;

// The name ends up in both the test's name and the name given to the glyph check, so it has to be
// unique and made of letters or digits: "SimplifiedChinese", without a space. The language also
// serves as the index of its row in the list.
struct Script {
    const char* name;
    LanguageType language;
};

// All four fields agree on an English speaker in the US. With this locale the settings start in
// English and the field is reached without ticking the terms, which the tests with the default
// locale have to do.
testing::FakeDeviceLocale InAmerica() {
    testing::FakeDeviceLocale locale;
    locale.telephoneRegion = locale.deviceRegion = "US";
    locale.languageCode = "en";
    locale.languageId = "en_us";
    return locale;
}

// Works from the field only, as it taps the field's own button. It returns null if the tap fails
// or the popup is not shown within the limit; a failed tap skips the wait.
KXPopup_Setting* OpenSettings(GameHarness& game) {
    if (!game.Tap("UI Root/FieldParent/UIFieldMain/Buttons/Setting") ||
        !game.StepUntil([] { return PopupHelper::IsPopupShown(PopupKind::Setting); }, 120)) {
        return nullptr;
    }
    game.Step(60);  // the opening animation ends
    return PopupHelper::GetPopup<KXPopup_Setting>(PopupKind::Setting);
}

// The settings popup must be open, since the tap goes to its own language button. Null means the
// same as in OpenSettings.
KXPopup_SelectLanguageList* OpenLanguageList(GameHarness& game, KXPopup_Setting& settings) {
    if (!game.TapNode(&settings.m_LanguageButton->GetNode()) ||
        !game.StepUntil([] { return PopupHelper::IsPopupShown(PopupKind::SelectLanguageList); }, 120)) {
        return nullptr;
    }
    game.Step(60);
    return PopupHelper::GetPopup<KXPopup_SelectLanguageList>(PopupKind::SelectLanguageList);
}

// Each language gets a fresh folder and so a new account. The folder belongs to the fixture and
// outlives the harness, which is local to the test's body.
class LanguageFontsScreenshotTest : public ::testing::TestWithParam<Script> {
protected:
    kx::testsupport::TempFolder folder;
};

// Boots onto the field and plays whatever tutorial shows until the field is free to touch.
void BootToAQuietField(GameHarness& game) {
    game.Boot();
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField));
    // Tutorials are played rather than waited out, and both conditions must hold together, because
    // the next thing the tests do is tap the settings button.
    testing::TutorialPlayer player(game);
    ASSERT_TRUE(player.PlayUntil([] { return testing::NoTutorialLeft() && testing::InputIsFree(); }, 3000))
        << testing::ShownTutorialStep();
}

// The settings' language list names each language in its own script.
TEST_P(LanguageFontsScreenshotTest, TheLanguageListDrawsEachNameInItsScript) {
    const Script script = GetParam();
    GameHarness game(folder.Path(), InAmerica());
    ASSERT_NO_FATAL_FAILURE(BootToAQuietField(game));

    KXPopup_Setting* settings = OpenSettings(game);
    ASSERT_NE(settings, nullptr) << game.DescribeTree("UI Root/PopupParent");
    KXPopup_SelectLanguageList* list = OpenLanguageList(game, *settings);
    ASSERT_NE(list, nullptr);
    // The enum's value is the row's index, so the list has to keep the order of LanguageType. The
    // name compared next catches a row that is out of place.
    KXPopup_SelectLanguageListItem& item = *list->Items()[static_cast<int>(script.language)];
    ASSERT_EQ(item.m_LanguageName->GetText(), AppEnvironment::GetLanguageDisplayName(script.language));
    // The right string says nothing about the drawing, as a label can hold letters its font lacks;
    // hence the separate check of the glyphs.
    ExpectGlyphsDrawn(*item.m_LanguageName, std::string("language-list-") + script.name,
                      [&game] { game.Step(); });

    // One press closes only the popup on top, so the settings underneath must still be there.
    game.PressBack();
    EXPECT_TRUE(
        game.StepUntil([] { return !PopupHelper::IsPopupShown(PopupKind::SelectLanguageList); }, 120));
    EXPECT_TRUE(PopupHelper::IsPopupShown(PopupKind::Setting)) << "back leads to the settings";
}

// Every entry is a run with a boot of its own, and a language missing here is not tested. The last
// argument names each run after its script, so a failure reads "/Hindi" instead of "/15".
INSTANTIATE_TEST_SUITE_P(
    Scripts, LanguageFontsScreenshotTest,
    ::testing::Values(Script{"Korean", LanguageType::KOR}, Script{"English", LanguageType::ENG},
                      Script{"Japanese", LanguageType::JPN},
                      Script{"SimplifiedChinese", LanguageType::ZH_HANS},
                      Script{"TraditionalChinese", LanguageType::ZH_HANT}, Script{"German", LanguageType::DE},
                      Script{"Italian", LanguageType::IT}, Script{"Spanish", LanguageType::ES},
                      Script{"French", LanguageType::FR}, Script{"Indonesian", LanguageType::ID},
                      Script{"Portuguese", LanguageType::PT_BR}, Script{"Vietnamese", LanguageType::VI},
                      Script{"Turkish", LanguageType::TR}, Script{"Thai", LanguageType::TH},
                      Script{"Russian", LanguageType::RU}, Script{"Hindi", LanguageType::HI}),
    [](const auto& info) { return std::string(info.param.name); });

// An English speaker who chooses Korean in the settings reads them in Korean from then on, drawn in Hangul.
TEST(SettingsInKoreanTest, ChoosingKoreanTurnsTheSettingsCaptionsKoreanDrawnInHangul) {
    kx::testsupport::TempFolder folder;
    GameHarness game(folder.Path(), InAmerica());
    ASSERT_NO_FATAL_FAILURE(BootToAQuietField(game));
    KXPopup_Setting* settings = OpenSettings(game);
    ASSERT_NE(settings, nullptr);
    const std::string popup = "UI Root/PopupParent/UIPopup_Setting/";
    EXPECT_EQ(game.Find(popup + "Title")->GetComponent<engine::ui::UILabel>()->GetText(), "Settings");

    KXPopup_SelectLanguageList* list = OpenLanguageList(game, *settings);
    ASSERT_NE(list, nullptr);
    // Tapping a row only asks for confirmation. The language has not changed yet, which is why the
    // message below is still expected in English.
    ASSERT_TRUE(game.TapNode(&list->Items().at(static_cast<size_t>(LanguageType::KOR))->m_Button->GetNode()));
    ASSERT_TRUE(
        game.StepUntil([] { return PopupHelper::IsPopupShown(PopupKind::SelectLanguageConfirm); }, 120));
    game.Step(60);
    EXPECT_EQ(game.Find("UI Root/PopupParent/UIPopup_SelectLanguageConfirm/Message")
                  ->GetComponent<engine::ui::UILabel>()
                  ->GetText(),
              "Change the language? The game starts again.");
    ASSERT_TRUE(game.Tap("UI Root/PopupParent/UIPopup_SelectLanguageConfirm/OK"));
    // The change is waited for before the terms are ticked, so the steps that follow belong to the
    // game that has started again.
    ASSERT_TRUE(game.StepUntil([] { return AppEnvironment::GetLanguage() == LanguageType::KOR; }, 600));
    // The game starts again from the intro, which asks a Korean player to agree to the terms.
    ASSERT_TRUE(game.TickTheTerms());
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField, 3000));
    ASSERT_TRUE(testing::TutorialPlayer(game).PlayUntil([] { return testing::InputIsFree(); }, 600));
    // The settings are opened anew, and the popup pointers taken before the restart are not used
    // again.
    ASSERT_NE(OpenSettings(game), nullptr) << game.DescribeTree("UI Root/PopupParent");

    // The paths are relative to the settings popup. "Language/Name" shows the current language's
    // own name, so it also tells that the choice was kept.
    const struct {
        const char* path;
        const char* korean;
    } captions[] = {{"Title", "설정"},       {"BGMCaption", "배경음악"},    {"SFXCaption", "효과음"},
                    {"PushCaption", "알림"}, {"Quit/Caption", "게임 종료"}, {"Language/Name", "한국어"}};
    for (const auto& caption : captions) {
        const engine::Node* node = game.Find(popup + caption.path);
        ASSERT_NE(node, nullptr) << caption.path << "\n" << game.DescribeTree("UI Root/PopupParent");
        EXPECT_EQ(node->GetComponent<engine::ui::UILabel>()->GetText(), caption.korean) << caption.path;
    }
    // No null check is needed: "Title" is among the captions above, and a missing one would have
    // ended the test there.
    auto* title = game.Find(popup + "Title")->GetComponent<engine::ui::UILabel>();
    ExpectGlyphsDrawn(*title, "settings-korean", [&game] { game.Step(); });
    EXPECT_TRUE(game.EmptyStringTexts().empty()) << game.EmptyStringTexts().front();
}

// The settings' switches, in the pictures the window shows: music off, sound on, the two look apart.
TEST(SettingsInKoreanTest, ASwitchThatIsOffLooksApartFromOneThatIsOn) {
    kx::testsupport::TempFolder folder;
    GameHarness game(folder.Path());
    game.DrawFrames();
    game.Boot();
    ASSERT_TRUE(game.TickTheTerms());
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField));
    testing::TutorialPlayer player(game);
    ASSERT_TRUE(player.PlayUntil([] { return testing::NoTutorialLeft() && testing::InputIsFree(); }, 3000))
        << testing::ShownTutorialStep();
    KXPopup_Setting* settings = OpenSettings(game);
    ASSERT_NE(settings, nullptr);
    const std::string popup = "UI Root/PopupParent/UIPopup_Setting/";
    // Only the music is tapped, so the sound switch stays on and serves as the other half of the
    // comparison.
    ASSERT_TRUE(game.Tap(popup + "BGM"));
    game.Step(10);
    // The states are asserted first, so that a failure further down is about how the switches look
    // and not about a tap that did nothing.
    ASSERT_TRUE(settings->m_BGMSP_ButtonDeactive->IsActiveInHierarchy()) << "the music switch is off";
    ASSERT_TRUE(settings->m_SFXSP_ButtonActive->IsActiveInHierarchy()) << "the sound switch is on";
    const engine::ui::testsupport::ScreenPicture shot = engine::ui::testsupport::ScreenPicture::Shoot(
        engine::ui::testsupport::ScreenPicture::OutputFolder() / "settings-korean-music-off.png");
    ASSERT_TRUE(shot);
    const engine::Vec3 music = game.Find(popup + "BGM")->GetTransform().GetPosition();
    const engine::Vec3 sound = game.Find(popup + "SFX")->GetTransform().GetPosition();
    // Takes 19 samples, from -90 to 90 in steps of 10, along the middle of both switches at the
    // same offsets. A sample differs when its three channel differences add up to more than 0.3:
    // 0.2 + 0.1 + 0.1 counts, 0.1 + 0.1 + 0 does not.
    int differing = 0;
    for (float dx = -90; dx <= 90; dx += 10) {
        const engine::ui::Color a = shot.At(music.x + dx, music.y);
        const engine::ui::Color b = shot.At(sound.x + dx, sound.y);
        differing += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.3f ? 1 : 0;
    }
    // At least 6 of the 19 samples must differ, so a few stray pixels are not enough to pass.
    EXPECT_GT(differing, 5) << "a switch that is off looks like one that is on";
}

}  // namespace
}  // namespace kx
