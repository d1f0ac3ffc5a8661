// Every language the settings offer, as a player who picks it meets it: the settings, the dated notice,
// the question a language change asks, the field's own popups, the quit question, a stage's pause and a
// cleared stage's level result, drawn
// with the real fonts. Each screen is saved as a picture ("language-<language>-<width>-<screen>.png") and
// each of its labels must fit its place; the long languages are checked on the small screen too.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/FilePrefsStorage.h"
#include "engine/Node.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/sdl/FontMeasureScope.h"
#include "foundation/env/AppEnvironment.h"
#include "popups/core/helper/PopupHelper.h"
#include "popups/settings/KXPopup_SelectLanguageList.h"
#include "popups/settings/KXPopup_Setting.h"
#include "tables/TagLanguageNames.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/LabelFit.h"
#include "tests/app/support/StageRun.h"
#include "tests/app/support/TutorialPlayer.h"
#include "tests/engine/ui/support/GlyphCheck.h"
#include "tests/engine/ui/support/ScreenPicture.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

using engine::ui::testsupport::ScreenPicture;
using testing::GameHarness;

constexpr const char* kPopups = "UI Root/PopupParent";
constexpr const char* kFieldButtons = "UI Root/FieldParent/UIFieldMain/Buttons";
constexpr int kOpeningFrames = 60;

struct Screen {
    LanguageType language;
    int width, height;
};

std::string NameOf(LanguageType language) {
    return std::string(TagLanguageNames::Name(language));
}

bool FieldIsQuiet(GameHarness& game) {
    return testing::TutorialPlayer(game).PlayUntil(
        [] { return testing::NoTutorialLeft() && testing::InputIsFree() && !PopupHelper::IsAnyPopupOpen(); },
        3000);
}

bool OpenPopupBy(GameHarness& game, const engine::Node* button, PopupKind kind) {
    if (!game.TapNode(button) || !game.StepUntil([kind] { return PopupHelper::IsPopupShown(kind); }, 120)) {
        return false;
    }
    game.Step(kOpeningFrames);
    return true;
}

class LanguageScreens {
public:
    LanguageScreens(const Screen& screen, const std::filesystem::path& folder)
        : screen_(screen),
          game_(folder),
          prefix_("language-" + NameOf(screen.language) + "-" + std::to_string(screen.width) + "-") {
        testing::CopyDataFolder(testing::AccountAfterTheFirstStage(), folder);
        game_.UseScreenSize(screen.width, screen.height);
        game_.PaintPictures();
    }

    GameHarness& Game() { return game_; }

    // The screen is saved and every popup label on it must fit.
    void Look(const std::string& name) {
        for (const std::string& label : testing::LabelsThatDoNotFit(game_, kPopups)) {
            ADD_FAILURE() << name << " in " << NameOf(screen_.language) << ": " << label;
        }
        EXPECT_TRUE(ScreenPicture::Shoot(ScreenPicture::OutputFolder() / (prefix_ + name + ".png"),
                                         screen_.width, screen_.height));
    }

    KXPopup_Setting* OpenSettings() {
        const engine::Node* button = game_.Find(std::string(kFieldButtons) + "/Setting");
        return OpenPopupBy(game_, button, PopupKind::Setting)
                   ? PopupHelper::GetPopup<KXPopup_Setting>(PopupKind::Setting)
                   : nullptr;
    }

    KXPopup_SelectLanguageList* OpenLanguageList(KXPopup_Setting& settings) {
        return OpenPopupBy(game_, &settings.m_LanguageButton->GetNode(), PopupKind::SelectLanguageList)
                   ? PopupHelper::GetPopup<KXPopup_SelectLanguageList>(PopupKind::SelectLanguageList)
                   : nullptr;
    }

    // Taps the language in the list; the question whether to change is then shown.
    bool AskFor(KXPopup_SelectLanguageList& list, LanguageType language) {
        return OpenPopupBy(game_, &list.Items().at(static_cast<size_t>(language))->m_Button->GetNode(),
                           PopupKind::SelectLanguageConfirm);
    }

    // Filipino is not offered in the list: it is the language of a player who chose it in a build that
    // offered it, as the stored settings keep it.
    void KeepFilipinoAsTheChoice(const std::filesystem::path& folder) {
        engine::FilePrefsStorage prefs(folder);
        engine::PrefsValues values = prefs.Load();
        values["VezidErereTranslate1"] = static_cast<int>(LanguageType::PHI);
        ASSERT_TRUE(prefs.Save(values));
    }

    // From the field, through the settings' language list; the game starts again in that language.
    void ChooseTheLanguage() {
        KXPopup_Setting* settings = OpenSettings();
        ASSERT_NE(settings, nullptr) << game_.DescribeTree(kPopups);
        KXPopup_SelectLanguageList* list = OpenLanguageList(*settings);
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(AskFor(*list, screen_.language));
        ASSERT_TRUE(game_.Tap(std::string(kPopups) + "/UIPopup_SelectLanguageConfirm/OK"));
        const LanguageType language = screen_.language;
        ASSERT_TRUE(game_.StepUntil([language] { return AppEnvironment::GetLanguage() == language; }, 600));
        // The game starts again from the intro.
        ASSERT_TRUE(game_.StepUntil([this] { return game_.CurrentScene() != SceneType::InField; }, 600));
        ASSERT_TRUE(game_.StepUntilScene(SceneType::InField, 3000));
        ASSERT_TRUE(FieldIsQuiet(game_));
    }

    void LookAtTheSettings() {
        KXPopup_Setting* settings = OpenSettings();
        ASSERT_NE(settings, nullptr) << game_.DescribeTree(kPopups);
        Look("settings");
        // The notifications switch tells the day it was changed.
        ASSERT_TRUE(game_.TapNode(&settings->m_PushButton->GetNode()));
        game_.Step(20);
        Look("dated-notice");
        const engine::Node* notice =
            game_.Find(std::string(kPopups) + "/UIPopup_CommonAutoHide/Position/Message");
        ASSERT_NE(notice, nullptr) << game_.DescribeTree(kPopups);
        const std::string text = notice->GetComponent<engine::ui::UILabel>()->GetText();
        EXPECT_EQ(text.find("[EmptyString]"), std::string::npos) << text;
        if (screen_.language == LanguageType::ENG) {
            // The English day has no suffix: the date ends with its number.
            EXPECT_TRUE(
                std::regex_search(text, std::regex("^[0-9]{4} / [0-9]{1,2} / [0-9]{1,2}\n\\[Notice\\]")))
                << text;
        }
        game_.Step(240);
        KXPopup_SelectLanguageList* list = OpenLanguageList(*settings);
        ASSERT_NE(list, nullptr);
        Look("language-list");
        const LanguageType other =
            screen_.language == LanguageType::ENG ? LanguageType::KOR : LanguageType::ENG;
        ASSERT_TRUE(AskFor(*list, other));
        Look("language-question");
        engine::Node* message = game_.Find(std::string(kPopups) + "/UIPopup_SelectLanguageConfirm/Message");
        ASSERT_NE(message, nullptr);
        // The glyph check reads the design-size picture.
        if (screen_.width == 720) {
            engine::ui::testsupport::glyphs::ExpectGlyphsDrawn(*message->GetComponent<engine::ui::UILabel>(),
                                                               prefix_ + "glyphs", [this] { game_.Step(); });
        }
        ASSERT_TRUE(game_.Tap(std::string(kPopups) + "/UIPopup_SelectLanguageConfirm/Cancel"));
        game_.Step(30);
        while (PopupHelper::IsAnyPopupOpen()) {
            game_.PressBack();
            game_.Step(30);
        }
    }

    // Each field button that opens a popup, and the popups that follow it, closed by the back key.
    void LookAtTheFieldPopups() {
        const engine::Node* buttons = game_.Find(kFieldButtons);
        ASSERT_NE(buttons, nullptr) << game_.DescribeTree("UI Root/FieldParent");
        std::vector<std::string> names;
        for (std::size_t i = 0; i < buttons->GetChildCount(); ++i) {
            names.push_back(buttons->GetChild(i)->GetName());
        }
        for (const std::string& name : names) {
            ASSERT_TRUE(FieldIsQuiet(game_)) << "after " << name;
            const engine::Node* button = game_.Find(std::string(kFieldButtons) + "/" + name);
            if (button == nullptr || !game_.TapNode(button)) {
                continue;
            }
            game_.Step(kOpeningFrames);
            for (int shown = 0; shown < 4 && PopupHelper::IsAnyPopupOpen(); ++shown) {
                Look("field-" + name + (shown > 0 ? "-" + std::to_string(shown) : ""));
                game_.PressBack();
                game_.Step(kOpeningFrames);
            }
        }
    }

    // The back key on the field asks whether to quit; a second one answers no.
    void LookAtTheQuitQuestion() {
        ASSERT_TRUE(FieldIsQuiet(game_));
        game_.PressBack();
        ASSERT_TRUE(game_.StepUntil([] { return PopupHelper::IsPopupShown(PopupKind::Common); }, 120));
        game_.Step(kOpeningFrames);
        Look("quit-question");
        game_.PressBack();
        ASSERT_TRUE(game_.StepUntil([] { return !PopupHelper::IsAnyPopupOpen(); }, 120));
    }

    // The stage's pause (the back key), then on to the cleared stage's result.
    void LookAtTheLevelResult() {
        ASSERT_TRUE(testing::EnterTheNextStage(game_));
        game_.PressBack();
        ASSERT_TRUE(game_.StepUntil([] { return PopupHelper::IsPopupShown(PopupKind::IngamePause); }, 120));
        game_.Step(kOpeningFrames);
        Look("pause");
        game_.PressBack();
        ASSERT_TRUE(game_.StepUntil([] { return !PopupHelper::IsAnyPopupOpen(); }, 120));
        const auto resultShown = [] { return PopupHelper::IsPopupShown(PopupKind::LevelResult); };
        testing::PlayAsAPlayer(
            game_, [](int) {}, resultShown, 20000);
        ASSERT_TRUE(game_.StepUntil(resultShown, 1200)) << game_.DescribeTree(kPopups);
        game_.Step(120);
        Look("level-result");
    }

private:
    Screen screen_;
    GameHarness game_;
    std::string prefix_;
};

class LanguageScreensTest : public ::testing::TestWithParam<Screen> {
protected:
    kx::testsupport::TempFolder folder;
};

TEST_P(LanguageScreensTest, EveryScreenReadsInTheLanguageAndEveryLabelFits) {
    const engine::ui::sdl::FontMeasureScope realFonts;
    LanguageScreens screens(GetParam(), folder.Path());
    if (GetParam().language == LanguageType::PHI) {
        ASSERT_NO_FATAL_FAILURE(screens.KeepFilipinoAsTheChoice(folder.Path()));
    }
    screens.Game().Boot();
    ASSERT_TRUE(screens.Game().StepUntilScene(SceneType::InField));
    ASSERT_TRUE(FieldIsQuiet(screens.Game()));
    EXPECT_EQ(AppEnvironment::GetLanguage(),
              GetParam().language == LanguageType::PHI ? LanguageType::PHI : LanguageType::KOR);
    if (GetParam().language != LanguageType::KOR && GetParam().language != LanguageType::PHI) {
        ASSERT_NO_FATAL_FAILURE(screens.ChooseTheLanguage());
    }
    ASSERT_NO_FATAL_FAILURE(screens.LookAtTheSettings());
    ASSERT_NO_FATAL_FAILURE(screens.LookAtTheFieldPopups());
    ASSERT_NO_FATAL_FAILURE(screens.LookAtTheQuitQuestion());
    // A one-cell swipe on the small screen is shorter than the touch drag threshold, so the stage is
    // played on the design-size screen only.
    if (GetParam().width == 720) {
        ASSERT_NO_FATAL_FAILURE(screens.LookAtTheLevelResult());
    }
    EXPECT_TRUE(screens.Game().EmptyStringTexts().empty()) << screens.Game().EmptyStringTexts().front();
}

std::vector<Screen> EveryLanguageAndTheLongOnesSmall() {
    std::vector<Screen> screens;
    for (int language = 0; language < static_cast<int>(LanguageType::Max_Count); ++language) {
        screens.push_back({static_cast<LanguageType>(language), 720, 1280});
    }
    for (LanguageType longest : {LanguageType::DE, LanguageType::RU, LanguageType::FR, LanguageType::VI}) {
        screens.push_back({longest, 360, 640});
    }
    return screens;
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageScreensTest,
                         ::testing::ValuesIn(EveryLanguageAndTheLongOnesSmall()), [](const auto& info) {
                             return NameOf(info.param.language) + "_" + std::to_string(info.param.width);
                         });

}  // namespace
}  // namespace kx
