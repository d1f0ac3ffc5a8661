#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/boot/BootFailure.h"
#include "app/core/scenes/KXSceneFrameworkManager.h"
#include "app/stage/AutoPilot.h"
#include "engine/Node.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/singleton/SingletonHelper.h"
#include "ingame/controller/IngameLogicController.h"
#include "ingameui/scene/SceneInGame.h"
#include "localserver/save/KXLocalLandData.h"
#include "localserver/save/LocalSaveManager.h"
#include "localserver/state/UserDataStore.h"
#include "localserver/state/UserTutorialProgress.h"
#include "popups/core/helper/PopupHelper.h"
#include "popups/tutorial/run/TutorialManager.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/StageSnapshot.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

using testing::GameHarness;

constexpr const char* kStageButton = "UI Root/FieldParent/UIFieldMain/UIFieldMain_Stage";
constexpr const char* kResultButtons = "UI Root/PopupParent/UIPopup_LevelResult/Window/Buttons/";
constexpr const char* kPopupParent = "UI Root/PopupParent";
constexpr const char* kPauseGiveUp = "UI Root/PopupParent/UIPopup_IngamePause/Window/Buttons/GiveUp";
constexpr const char* kPauseMusic = "UI Root/PopupParent/UIPopup_IngamePause/Window/Buttons/Bgm";
constexpr const char* kStageFieldButton =
    "UI Root/IngameParent/UIIngameMain/NotBGGroup/TopAnim/TopBar/Buttons/GoToField";
constexpr const char* kShownMaterial = "UI Root/UIParent/UIGoodsInfo/Visible/MaterialGroup/Value";

// What the field stands on: the saved goods and lands.
struct FieldState {
    std::int64_t gold = 0;
    std::int64_t material = 0;
    std::int32_t bestClearLevel = 0;
    std::vector<KXLocalLandData> lands;
};

FieldState SavedFieldState() {
    const auto& user = LocalSaveManager::Get().GetAccount().UserData;
    return {user.Gold, user.Material, user.BestNormalClearLevel, user.LandDataList};
}

// Every active label's text under the node.
void CollectTexts(const engine::Node& node, std::vector<std::string>& texts) {
    if (!node.IsActiveInHierarchy()) {
        return;
    }
    if (const auto* label = node.GetComponent<engine::ui::UILabel>()) {
        texts.push_back(label->GetText());
    }
    for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
        CollectTexts(*node.GetChild(i), texts);
    }
}

bool ShowsText(const GameHarness& game, const std::string& path, const std::string& text) {
    const engine::Node* node = game.Find(path);
    std::vector<std::string> texts;
    if (node != nullptr) {
        CollectTexts(*node, texts);
    }
    for (const std::string& shown : texts) {
        if (shown.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// The stage being played, none outside the in-game scene.
const IngameStartParams* PlayedStage() {
    const auto* manager = SingletonHelper<KXSceneFrameworkManager>::Instance();
    const auto* scene =
        manager != nullptr ? dynamic_cast<const SceneInGame*>(manager->CurrentFramework()) : nullptr;
    return scene != nullptr ? scene->StartParams() : nullptr;
}

// Steps until `done`, doing what each shown tutorial step asks through the UI camera as a player would,
// half a second after it shows.
bool StepFollowingTutorials(GameHarness& game, const std::function<bool()>& done, int maxFrames) {
    int frame = 0;
    return game.StepUntil(
        [&] {
            if (++frame % 30 == 0) {
                AutoPilot::AnswerTutorialStep();
            }
            return done();
        },
        maxFrames);
}

// The names of the tutorials seen running while `done` is waited for, their steps done as a player would.
bool StepCollectingTutorials(GameHarness& game, const std::function<bool()>& done, int maxFrames,
                             std::set<std::string>& seen) {
    return StepFollowingTutorials(
        game,
        [&] {
            const TutorialManager* manager = TutorialManager::Instance();
            if (manager != nullptr && manager->CurrentTutorial() != nullptr) {
                seen.insert(manager->CurrentTutorial()->Name);
            }
            return done();
        },
        maxFrames);
}

TutorialState SavedTutorialState(const std::string& name) {
    UserDataStore* store = UserDataStore::Instance();
    UserTutorialProgress* progress = store != nullptr ? store->GetSection<UserTutorialProgress>() : nullptr;
    if (progress == nullptr) {
        return TutorialState::Ing;
    }
    for (const TutorialProgressEntry& entry : progress->Entries()) {
        if (entry.GetTutorial() != nullptr && entry.GetTutorial()->Name == name) {
            return entry.GetState();
        }
    }
    return TutorialState::Ing;
}

std::string ShownStepName() {
    const TutorialManager* manager = TutorialManager::Instance();
    const KXTutorialMainUI* overlay = manager != nullptr ? manager->Overlay() : nullptr;
    const KXTutorialSequenceData* step = overlay != nullptr ? overlay->CurrentStep() : nullptr;
    return step != nullptr ? "stuck on the tutorial step " + step->Name : "no tutorial step shown";
}

using testing::KoreanInGermany;

class GameLoopTest : public ::testing::Test {
protected:
    // From the field into the stage, played by the advisor until its level result shows.
    void PlayStageFromTheField(GameHarness& game) {
        ASSERT_TRUE(game.Tap(kStageButton)) << game.DescribeTree("UI Root");
        ASSERT_TRUE(game.StepUntilScene(SceneType::InGame, 600));
        ASSERT_TRUE(StepFollowingTutorials(
            game, [] { return PopupHelper::IsPopupShown(PopupKind::LevelResult); }, 20000))
            << "scene " << static_cast<int>(game.CurrentScene());
        game.Step(120);
    }

    // From the field into the first stage, its tutorial played through as a player would, until the board
    // waits for the player's own move.
    void EnterTheFirstStageThroughItsTutorial(GameHarness& game) {
        ASSERT_TRUE(game.Tap(kStageButton));
        ASSERT_TRUE(game.StepUntilScene(SceneType::InGame, 600));
        bool started = false;
        ASSERT_TRUE(StepFollowingTutorials(
            game,
            [&started] {
                started = started || TutorialManager::IsTutorialRunning();
                return started && !TutorialManager::IsTutorialRunning();
            },
            3000))
            << ShownStepName();
        game.Step(300);
    }

    // Fresh install of a Korean speaker in the EU: both terms ticked, the consent given, then the field.
    void BootToField(GameHarness& game, bool autoPlay = true) {
        if (autoPlay) {
            game.UseAutoPlay();
        }
        game.Boot();
        ASSERT_TRUE(game.TickTheTerms()) << BootFailure::Message();
        ASSERT_TRUE(game.AgreeToTheConsent());
        ASSERT_TRUE(game.StepUntilScene(SceneType::InField)) << BootFailure::Message();
        game.Step(60);
        // Any tutorial that the field starts for a new account comes first.
        ASSERT_TRUE(StepFollowingTutorials(
            game, [] { return !TutorialManager::IsTutorialRunning(); }, 3000))
            << game.DescribeTree("UI Root");
    }

    kx::testsupport::TempFolder folder;
};

TEST_F(GameLoopTest, AStageWonFromTheFieldIsShownSavedAndStillThereAfterARestart) {
    FieldState afterStage;
    {
        GameHarness game(folder.Path(), KoreanInGermany());
        ASSERT_NO_FATAL_FAILURE(BootToField(game));
        const FieldState before = SavedFieldState();

        ASSERT_NO_FATAL_FAILURE(PlayStageFromTheField(game));
        const FieldState cleared = SavedFieldState();
        EXPECT_EQ(cleared.bestClearLevel, before.bestClearLevel + 1);
        const std::int64_t won = cleared.material - before.material;
        ASSERT_GT(won, 0);
        // The stage wins material only (the field's tutorials on the way back then make and merge buildings).
        EXPECT_EQ(cleared.gold, before.gold);
        EXPECT_EQ(cleared.lands, before.lands);
        EXPECT_TRUE(ShowsText(game, kPopupParent, std::to_string(won))) << game.DescribeTree(kPopupParent);

        ASSERT_TRUE(game.Tap(std::string(kResultButtons) + "Exit"));
        ASSERT_TRUE(game.StepUntilScene(SceneType::InField, 600)) << game.DescribeTree(kPopupParent);
        // Back on the field, once the tutorials that the return starts have ended, the result popup names
        // what the stage won, and the goods bar counts it.
        ASSERT_TRUE(StepFollowingTutorials(
            game, [] { return PopupHelper::IsPopupShown(PopupKind::ItemGetResult); }, 6000))
            << ShownStepName();
        game.Step(120);
        EXPECT_TRUE(ShowsText(game, kPopupParent, std::to_string(won))) << game.DescribeTree(kPopupParent);
        ASSERT_TRUE(
            game.StepUntil([&] { return ShowsText(game, kShownMaterial, std::to_string(won)); }, 600));
        // Written on a later frame, never inside the request.
        game.Step(10);
        afterStage = SavedFieldState();
        EXPECT_EQ(afterStage.material, cleared.material);
        EXPECT_TRUE(game.EmptyStringTexts().empty()) << game.EmptyStringTexts().front();
        game.Quit();
    }

    GameHarness again(folder.Path(), KoreanInGermany());
    again.Boot();
    ASSERT_TRUE(again.StepUntilScene(SceneType::InField)) << BootFailure::Message();
    again.Step(60);
    const FieldState reloaded = SavedFieldState();
    EXPECT_EQ(reloaded.gold, afterStage.gold);
    EXPECT_EQ(reloaded.material, afterStage.material);
    EXPECT_EQ(reloaded.bestClearLevel, afterStage.bestClearLevel);
    EXPECT_EQ(reloaded.lands, afterStage.lands);
    EXPECT_TRUE(ShowsText(again, kShownMaterial, std::to_string(afterStage.material)))
        << again.DescribeTree("UI Root/UIParent");
    // The next stage is offered.
    EXPECT_TRUE(ShowsText(again, kStageButton, std::to_string(afterStage.bestClearLevel + 1)))
        << again.DescribeTree(kStageButton);
    EXPECT_TRUE(again.EmptyStringTexts().empty()) << again.EmptyStringTexts().front();
}

// Retry on the level result plays the cleared stage again in the same scene, not the next one and not
// back on the field.
TEST_F(GameLoopTest, RetryOnTheLevelResultPlaysTheClearedStageAgain) {
    GameHarness game(folder.Path(), KoreanInGermany());
    ASSERT_NO_FATAL_FAILURE(BootToField(game));
    ASSERT_NO_FATAL_FAILURE(PlayStageFromTheField(game));
    ASSERT_NE(PlayedStage(), nullptr);
    const std::int32_t cleared = PlayedStage()->FieldLevel;

    ASSERT_TRUE(game.Tap(std::string(kResultButtons) + "Retry"));
    ASSERT_TRUE(game.StepUntil([] { return !PopupHelper::IsPopupShown(PopupKind::LevelResult); }, 600));
    // The stage starts over: its state machine is back before the stage's end.
    ASSERT_TRUE(game.StepUntil(
        [] {
            IngameLogicController* stage = testing::RunningStage();
            return stage != nullptr && stage->Machine() != nullptr &&
                   stage->Machine()->GetCurrentStateId() < IngameState::EndGame;
        },
        1200));
    ASSERT_NE(PlayedStage(), nullptr);
    EXPECT_EQ(PlayedStage()->FieldLevel, cleared);
    game.Step(60);
    EXPECT_EQ(game.CurrentScene(), SceneType::InGame);
    EXPECT_FALSE(PopupHelper::IsPopupShown(PopupKind::LevelResult));
    EXPECT_TRUE(game.EmptyStringTexts().empty()) << game.EmptyStringTexts().front();
}

// A new account meets the field's and the first stage's tutorials, finishes them by taps and drags, and
// after a restart in the same folder never meets them again while the loop goes on.
TEST_F(GameLoopTest, FinishedTutorialsAreSavedAndNeverComeBackAfterARestart) {
    std::set<std::string> seen;
    {
        GameHarness game(folder.Path(), KoreanInGermany());
        ASSERT_NO_FATAL_FAILURE(BootToField(game));
        ASSERT_TRUE(game.Tap(kStageButton));
        ASSERT_TRUE(game.StepUntilScene(SceneType::InGame, 600));
        ASSERT_TRUE(StepCollectingTutorials(
            game, [] { return PopupHelper::IsPopupShown(PopupKind::LevelResult); }, 20000, seen))
            << ShownStepName();
        game.Step(120);
        ASSERT_TRUE(game.Tap(std::string(kResultButtons) + "Exit"));
        ASSERT_TRUE(StepCollectingTutorials(
            game, [&] { return game.CurrentScene() == SceneType::InField; }, 600, seen));
        // Back from the first stage the field's own tutorials run before the winnings show.
        ASSERT_TRUE(StepCollectingTutorials(
            game, [] { return PopupHelper::IsPopupShown(PopupKind::ItemGetResult); }, 6000, seen))
            << ShownStepName();
        game.Step(120);
        for (const std::string& name : seen) {
            EXPECT_EQ(SavedTutorialState(name), TutorialState::Complete) << name;
        }
        EXPECT_TRUE(game.EmptyStringTexts().empty()) << game.EmptyStringTexts().front();
        game.Quit();
    }
    EXPECT_TRUE(seen.count("First stage")) << "the first stage's tutorial never ran";

    GameHarness again(folder.Path(), KoreanInGermany());
    again.UseAutoPlay();
    again.Boot();
    ASSERT_TRUE(again.StepUntilScene(SceneType::InField, 1200)) << BootFailure::Message();
    std::set<std::string> seenAgain;
    // A look at the field first: nothing ends this wait, it only records what starts meanwhile.
    StepCollectingTutorials(
        again, [] { return false; }, 300, seenAgain);
    ASSERT_TRUE(again.Tap(kStageButton));
    ASSERT_TRUE(again.StepUntilScene(SceneType::InGame, 600));
    ASSERT_TRUE(StepCollectingTutorials(
        again, [] { return PopupHelper::IsPopupShown(PopupKind::LevelResult); }, 20000, seenAgain));
    for (const std::string& name : seen) {
        EXPECT_FALSE(seenAgain.count(name)) << name << " came back after the restart";
    }
    EXPECT_TRUE(again.EmptyStringTexts().empty()) << again.EmptyStringTexts().front();
}

// The pause's music switch redraws its own picture, so the player sees whether the music plays.
TEST_F(GameLoopTest, ThePausesMusicSwitchShowsWhetherTheMusicPlays) {
    GameHarness game(folder.Path(), KoreanInGermany());
    ASSERT_NO_FATAL_FAILURE(BootToField(game, false));
    ASSERT_NO_FATAL_FAILURE(EnterTheFirstStageThroughItsTutorial(game));
    game.PressBack();
    ASSERT_TRUE(game.StepUntil([] { return PopupHelper::IsPopupShown(PopupKind::IngamePause); }, 120));
    game.Step(60);
    const engine::Node* music = game.Find(kPauseMusic);
    ASSERT_NE(music, nullptr) << game.DescribeTree(kPopupParent);
    const auto drawn = [music] { return music->GetComponent<engine::ui::UISprite>()->spriteName; };
    const std::string before = drawn();
    ASSERT_TRUE(game.Tap(kPauseMusic));
    game.Step(30);
    EXPECT_EQ(drawn(), before == "btn_bgm_on" ? "btn_bgm_off" : "btn_bgm_on");
    ASSERT_TRUE(game.Tap(kPauseMusic));
    game.Step(30);
    EXPECT_EQ(drawn(), before);
}

// Giving up from the pause popup (the back key) leads back to the field with nothing won and no progress.
TEST_F(GameLoopTest, GivingUpFromThePauseLeadsBackToTheFieldWithNothingWon) {
    GameHarness game(folder.Path(), KoreanInGermany());
    // The player's own stage: the board waits for a move, so the back key pauses.
    ASSERT_NO_FATAL_FAILURE(BootToField(game, false));
    const FieldState before = SavedFieldState();
    ASSERT_NO_FATAL_FAILURE(EnterTheFirstStageThroughItsTutorial(game));
    game.PressBack();
    ASSERT_TRUE(game.StepUntil([] { return PopupHelper::IsPopupShown(PopupKind::IngamePause); }, 120))
        << game.DescribeTree(kPopupParent);
    game.Step(60);
    ASSERT_TRUE(game.Tap(kPauseGiveUp)) << game.DescribeTree(kPopupParent);
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField, 600));
    game.Step(120);
    EXPECT_FALSE(PopupHelper::IsPopupShown(PopupKind::ItemGetResult));
    const FieldState after = SavedFieldState();
    EXPECT_EQ(after.bestClearLevel, before.bestClearLevel);
    EXPECT_EQ(after.material, before.material);
    EXPECT_TRUE(ShowsText(game, kStageButton, std::to_string(before.bestClearLevel + 1)));
    EXPECT_TRUE(game.EmptyStringTexts().empty()) << game.EmptyStringTexts().front();
}

TEST_F(GameLoopTest, TheStageTopBarsFieldButtonLeavesForTheFieldWithNothingWon) {
    GameHarness game(folder.Path(), KoreanInGermany());
    ASSERT_NO_FATAL_FAILURE(BootToField(game, false));
    const FieldState before = SavedFieldState();
    ASSERT_NO_FATAL_FAILURE(EnterTheFirstStageThroughItsTutorial(game));
    ASSERT_TRUE(game.Tap(kStageFieldButton)) << game.DescribeTree("UI Root/IngameParent");
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField, 600));
    game.Step(120);
    const FieldState after = SavedFieldState();
    EXPECT_EQ(after.bestClearLevel, before.bestClearLevel);
    EXPECT_EQ(after.material, before.material);
    EXPECT_TRUE(game.EmptyStringTexts().empty()) << game.EmptyStringTexts().front();
}

// The field's buttons open the popups of the layers above the field, and the back key closes them again.
TEST_F(GameLoopTest, FieldButtonsOpenTheHigherPopupsAndTheBackKeyClosesThem) {
    struct Case {
        const char* button;
        PopupKind popup;
    };
    const Case cases[] = {
        {"Setting", PopupKind::Setting},
        {"AdsRemove", PopupKind::InAppShop},
    };
    GameHarness game(folder.Path(), KoreanInGermany());
    ASSERT_NO_FATAL_FAILURE(BootToField(game));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_FALSE(PopupHelper::IsAnyPopupOpen());
        ASSERT_TRUE(game.Tap(std::string("UI Root/FieldParent/UIFieldMain/Buttons/") + c.button));
        ASSERT_TRUE(game.StepUntil([&c] { return PopupHelper::IsPopupShown(c.popup); }, 120))
            << game.DescribeTree(kPopupParent);
        game.Step(60);  // the opening animation ends
        game.PressBack();
        EXPECT_TRUE(game.StepUntil([] { return !PopupHelper::IsAnyPopupOpen(); }, 120))
            << game.DescribeTree(kPopupParent);
    }
    EXPECT_TRUE(game.EmptyStringTexts().empty()) << game.EmptyStringTexts().front();
}

}  // namespace
}  // namespace kx
