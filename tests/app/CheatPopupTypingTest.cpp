// A tool build's cheat popup as a developer meets it on the town map: the test button has its picture,
// the stage field is tapped and typed into, and the typed level is the stage that starts.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/boot/BootFailure.h"
#include "app/core/scenes/KXSceneFrameworkManager.h"
#include "app/core/scenes/SceneType.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "foundation/singleton/SingletonHelper.h"
#include "ingameui/scene/SceneInGame.h"
#include "localserver/save/LocalSaveManager.h"
#include "localserver/state/UserAccountData.h"
#include "localserver/state/UserDataStore.h"
#include "popups/core/helper/PopupHelper.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/TutorialPlayer.h"
#include "tests/engine/ui/support/ScreenPicture.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

using engine::ui::testsupport::ScreenPicture;
using testing::BootNewAccount;
using testing::GameHarness;
using testing::InputIsFree;
using testing::NoTutorialLeft;
using testing::TutorialPlayer;

// Both tests drive the whole game twice on one temp folder: PrepareAccount boots a fresh install,
// writes the cleared level and quits, then a second GameHarness in tool mode boots from that save.
// SettleOnTheField clears tutorials and popups so that the Test button can be tapped, and
// engine::ui::TextInput feeds the selected field. CurrentStage then gives access to the start
// parameters of the running stage, whose FieldLevel must equal the typed number. The fixture
// listens to the log throughout and gathers the lines that report a lacking picture.
constexpr const char* kTestButton = "UI Root/FieldParent/UIFieldMain/Buttons/Test";
constexpr const char* kCheat = "UI Root/PopupParent/UIPopup_Cheat/";
constexpr const char* kResultOk = "UI Root/PopupParent/UIPopup_ItemGetResult/Window/Buttons/OK";
// Past the first stages' tutorials, before the rating request.
constexpr std::int32_t kClearedLevel = 6;
// Differs from kClearedLevel (6) and from the level after it (7), so a stage started from the
// account's progress instead of the field fails the last check.
constexpr std::int32_t kTypedLevel = 3;

// A player who has cleared `level` stages: a fresh install, played that far, then the game closed.
void PrepareAccount(const std::filesystem::path& folder, std::int32_t level) {
    // Lives only inside this function, so the first game is gone before the caller opens a second
    // harness on the same folder.
    GameHarness first(folder);
    ASSERT_NO_FATAL_FAILURE(BootNewAccount(first));
    // The level is held in two places, the local save and the account section of UserDataStore.
    // Both are set so that they agree when the save is written.
    LocalSaveManager::Get().GetAccount().UserData.BestNormalClearLevel = level;
    UserDataStore::Instance()->GetSection<UserAccountData>()->BestNormalClearLevel = level;
    // The fields are written directly, so the save has to be told that it changed; the few frames
    // that follow run before the game is closed.
    LocalSaveManager::Get().MarkDirty();
    first.Step(5);
    first.Quit();
}

// Plays on the field, as a player, until nothing waits: tutorial steps are done, and a popup is answered
// after a look, with its OK button or the back key.
bool SettleOnTheField(GameHarness& game) {
    TutorialPlayer player(game);
    int popupShownFrames = 0;
    player.watch = [&] {
        // Counts frames in a row with a popup open and falls back to 0 on the first frame without
        // one. It does not tell popups apart, so one that replaces another at once carries the
        // count on.
        popupShownFrames = PopupHelper::IsAnyPopupOpen() ? popupShownFrames + 1 : 0;
        // Acts on frames 30, 60, 90 and so on, which gives a popup time to appear and retries if
        // an answer had no effect. The test for more than 0 is needed because 0 % 30 is 0 too. The
        // back key is pressed only when the OK button can't be tapped.
        if (popupShownFrames > 0 && popupShownFrames % 30 == 0 && !game.Tap(kResultOk)) {
            game.PressBack();
        }
    };
    return player.PlayUntil(
        [] { return NoTutorialLeft() && InputIsFree() && !PopupHelper::IsAnyPopupOpen(); }, 3000);
}

// Null while there is no scene manager, and also while the current framework is of another type,
// since dynamic_cast then yields null. Callers must check it before use.
const SceneInGame* CurrentStage() {
    const auto* manager = SingletonHelper<KXSceneFrameworkManager>::Instance();
    return manager != nullptr ? dynamic_cast<const SceneInGame*>(manager->CurrentFramework()) : nullptr;
}

class CheatPopupTypingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before a test creates its first harness, so messages from PrepareAccount's run are
        // gathered as well as those of the tool build.
        engine::Log::SetSink([this](engine::LogLevel, std::string_view message) {
            if (message.find("no picture for") != std::string_view::npos) {
                missing.emplace_back(message);
            }
        });
    }
    // The sink captures this fixture, so it has to be removed before the fixture is destroyed.
    void TearDown() override { engine::Log::SetSink({}); }

    // The fixture is built anew for each test, so neither the save nor the gathered messages pass
    // from one test to the next.
    kx::testsupport::TempFolder folder;
    std::vector<std::string> missing;
};

TEST_F(CheatPopupTypingTest, TheTypedLevelIsTheStageThatStarts) {
    ASSERT_NO_FATAL_FAILURE(PrepareAccount(folder.Path(), kClearedLevel));
    GameHarness game(folder.Path());
    // Tool mode and painted pictures are chosen before Boot, so they hold from the first frame on.
    game.UseToolMode();
    game.PaintPictures();
    game.Boot();
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField, 1200)) << BootFailure::Message();
    ASSERT_TRUE(SettleOnTheField(game)) << game.DescribeTree("UI Root/PopupParent");
    EXPECT_TRUE(ScreenPicture::Shoot(ScreenPicture::OutputFolder() / "tool-field-test-button.png"));
    // The text after << is evaluated only when the expectation fails, so front() is reached only
    // with at least one message in the list.
    EXPECT_TRUE(missing.empty()) << "the tool build's field lacks: " << missing.front();

    ASSERT_TRUE(game.Tap(kTestButton)) << game.DescribeTree("UI Root/FieldParent/UIFieldMain/Buttons");
    game.Step(10);
    ASSERT_TRUE(PopupHelper::IsPopupShown(PopupKind::Cheat));
    ASSERT_TRUE(game.Tap(std::string(kCheat) + "TabButton1"));
    const std::string field = std::string(kCheat) + "Tab1/SelectStage";
    ASSERT_TRUE(game.Tap(field)) << game.DescribeTree(std::string(kCheat) + "Tab1");
    // Kept for the checks below, including the one after the tab changes; it isn't used once the
    // stage starts.
    auto* input = game.Find(field)->GetComponent<engine::ui::UIInput>();
    ASSERT_TRUE(input->IsSelected()) << "the tap selects the field";
    // As the window hands over the keyboard: a slip, corrected, then the level.
    EXPECT_TRUE(engine::ui::TextInput::Type("9"));
    // Without a working backspace the field would end up as "93" instead of "3", which the value
    // check below tells apart.
    EXPECT_TRUE(engine::ui::TextInput::Press(engine::ui::TextKey::Backspace));
    EXPECT_TRUE(engine::ui::TextInput::Type(std::to_string(kTypedLevel)));
    game.Step(2);
    EXPECT_EQ(input->GetValue(), std::to_string(kTypedLevel));
    ASSERT_NE(input->GetCaret(), nullptr) << "the caret shows after the typed level";
    EXPECT_TRUE(ScreenPicture::Shoot(ScreenPicture::OutputFolder() / "tool-cheat-stage-field.png"));
    EXPECT_TRUE(missing.empty()) << "the cheat popup lacks: " << missing.front();

    // The other tabs' fields, as they show before they are typed into.
    for (const char* tab : {"TabButton2", "TabButton3"}) {
        ASSERT_TRUE(game.Tap(std::string(kCheat) + tab));
        game.Step(2);
        EXPECT_TRUE(ScreenPicture::Shoot(ScreenPicture::OutputFolder() /
                                         ("tool-cheat-" + std::string(tab) + ".png")));
    }
    // The start button lies on Tab1, so this tab has to be shown again before the level can be
    // started.
    ASSERT_TRUE(game.Tap(std::string(kCheat) + "TabButton1"));
    EXPECT_EQ(input->GetValue(), std::to_string(kTypedLevel))
        << "the typed level stays while other tabs show";
    ASSERT_TRUE(game.Tap(std::string(kCheat) + "Tab1/OnClickStartLevel"));
    ASSERT_TRUE(game.StepUntilScene(SceneType::InGame, 1200)) << game.DescribeTree("UI Root/PopupParent");
    // Reaching the scene is not taken as proof that the stage has its parameters, so the test
    // waits for both before it dereferences them below.
    ASSERT_TRUE(
        game.StepUntil([] { return CurrentStage() != nullptr && CurrentStage()->StartParams(); }, 600));
    EXPECT_EQ(CurrentStage()->StartParams()->FieldLevel, kTypedLevel);
    game.Quit();
}

// The start button is not tapped here, so Enter alone must take the typed "2" into the stage.
TEST_F(CheatPopupTypingTest, EnterInTheStageFieldStartsTheLevelToo) {
    ASSERT_NO_FATAL_FAILURE(PrepareAccount(folder.Path(), kClearedLevel));
    GameHarness game(folder.Path());
    game.UseToolMode();
    game.Boot();
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField, 1200)) << BootFailure::Message();
    ASSERT_TRUE(SettleOnTheField(game)) << game.DescribeTree("UI Root/PopupParent");
    ASSERT_TRUE(game.Tap(kTestButton));
    game.Step(10);
    ASSERT_TRUE(game.Tap(std::string(kCheat) + "TabButton1"));
    ASSERT_TRUE(game.Tap(std::string(kCheat) + "Tab1/SelectStage"));
    EXPECT_TRUE(engine::ui::TextInput::Type("2"));
    EXPECT_TRUE(engine::ui::TextInput::Press(engine::ui::TextKey::Enter));
    ASSERT_TRUE(game.StepUntilScene(SceneType::InGame, 1200)) << game.DescribeTree("UI Root/PopupParent");
    ASSERT_TRUE(
        game.StepUntil([] { return CurrentStage() != nullptr && CurrentStage()->StartParams(); }, 600));
    EXPECT_EQ(CurrentStage()->StartParams()->FieldLevel, 2);
    game.Quit();
}

}  // namespace
}  // namespace kx
