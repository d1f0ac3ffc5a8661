#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/boot/BootFailure.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/time/TimeHelper.h"
#include "ingame/controller/IngameLogicController.h"
#include "ingame/session/IngameSessionInfo.h"
#include "ingame/states/StageStateMachine.h"
#include "ingameui/main/KXUIIngameMain.h"
#include "ingameui/parts/KXUIIngameRewardInfo.h"
#include "ingameui/parts/KXUIIngameSkipBtn.h"
#include "localserver/save/LocalSaveManager.h"
#include "popups/core/helper/PopupHelper.h"
#include "tables/settings/KXGamePropertyData.h"
#include "tests/app/support/StageRun.h"
#include "tests/app/support/StageSnapshot.h"
#include "tests/app/support/StuckStageTables.h"
#include "tests/app/support/TutorialPlayer.h"
#include "tests/engine/ui/support/ScreenPicture.h"
#include "tests/support/TempFolder.h"

namespace kx::testing {
namespace {

// What the player met between the stage's last move and its level result, in game seconds.
struct StageEnd {
    float seconds = 0;
    float skipShownAfter = -1;
    bool skipWithdrawnEarly = false;
    bool skipPressed = false;
    std::int32_t boardCells = 0;
};

bool StageHasEnded() {
    IngameLogicController* stage = RunningStage();
    return stage != nullptr && stage->Machine() != nullptr &&
           stage->Machine()->GetCurrentStateId() >= IngameState::EndGame;
}

const KXUIIngameSkipBtn* SkipButton() {
    const KXUIIngameMain* screen = KXUIIngameMain::Get();
    return screen != nullptr ? screen->m_FinishTimeSkipBtn.Get() : nullptr;
}

bool SkipShown() {
    const KXUIIngameSkipBtn* skip = SkipButton();
    return skip != nullptr && skip->GetNode().IsActiveInHierarchy();
}

// When the player presses the finish time's skip button, once it shows.
enum class SkipPress { Never, AsSoonAsShown, WhileTheLastFlightsLand };

bool PressesNow(SkipPress press) {
    IngameLogicController* stage = RunningStage();
    switch (press) {
        case SkipPress::Never:
            return false;
        case SkipPress::AsSoonAsShown:
            return true;
        case SkipPress::WhileTheLastFlightsLand:
            return stage != nullptr && stage->Machine()->GetCurrentStateId() == IngameState::ResultGame &&
                   stage->Session().FlyingDirectCount > 0;
    }
    return false;
}

// The advisor clears the next stage of an account past its first one; the log and the clock are watched.
class StageEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        CopyDataFolder(AccountAfterTheFirstStage(), folder.Path());
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Info) {
                infoLines.emplace_back(line);
            }
        });
    }
    void TearDown() override { engine::Log::SetSink({}); }

    // From the field through the advisor's moves to the level result, the skip button pressed or not.
    StageEnd PlayToTheResult(GameHarness& game, SkipPress press) {
        StageEnd end;
        if (!EnterTheNextStage(game) || !game.StepUntil(StageHasEnded, 20000)) {
            ADD_FAILURE() << "the stage never ended";
            return end;
        }
        const BoardModel& board = RunningStage()->Board();
        end.boardCells = board.SizeX * board.SizeY;
        const float endedAt = TimeHelper::GetTime();
        bool pressed = false;
        const bool reached = game.StepUntil(
            [&] {
                if (PopupHelper::IsPopupShown(PopupKind::LevelResult)) {
                    return true;
                }
                if (SkipShown() && end.skipShownAfter < 0) {
                    end.skipShownAfter = TimeHelper::GetTime() - endedAt;
                }
                end.skipWithdrawnEarly =
                    end.skipWithdrawnEarly || (end.skipShownAfter >= 0 && !pressed && !SkipShown());
                if (!pressed && SkipShown() && PressesNow(press)) {
                    pressed = game.TapNode(&SkipButton()->m_Button->GetNode());
                    end.skipPressed = pressed;
                }
                return false;
            },
            6000);
        EXPECT_TRUE(reached) << "no level result";
        end.seconds = TimeHelper::GetTime() - endedAt;
        return end;
    }

    const GamePropertyValues& Settings() const { return *SingletonHelper<KXGamePropertyData>::Instance(); }

    kx::testsupport::TempFolder folder;
    std::vector<std::string> infoLines;
};

// Without the skip the whole finish time plays: its opening wait, every building of the board turned into
// its reward one after the other, and the refills between them, which the time the skip button waits for
// covers. The button, once shown, stays until the result.
TEST_F(StageEndTest, AClearReachesItsResultWithinTheFinishTimeAndTheSkipStaysOfferedUntilThen) {
    GameHarness game(folder.Path());
    game.UseAutoPlay();
    game.Boot();
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField));
    const std::int64_t materialBefore = LocalSaveManager::Get().GetAccount().UserData.Material;

    const StageEnd end = PlayToTheResult(game, SkipPress::Never);
    const GamePropertyValues& settings = Settings();
    const float bound = settings.m_DelayFinishTimeDirectTime + settings.m_DelayFinishTimeShowSkipTime +
                        settings.m_FinishTimeDirectTimeIntervalPerBlock * static_cast<float>(end.boardCells);
    EXPECT_LE(end.seconds, bound) << "the stage's end took " << end.seconds << " s";
    if (end.seconds > settings.m_DelayFinishTimeShowSkipTime + 0.5f) {
        EXPECT_GE(end.skipShownAfter, settings.m_DelayFinishTimeShowSkipTime);
        EXPECT_FALSE(end.skipWithdrawnEarly) << "the skip button went before the result showed";
    }
    EXPECT_FALSE(SkipShown()) << "the result takes the skip button away";

    // Winning pays at least half again what losing the same board would have paid.
    const IngameSessionInfo& played = RunningStage()->Session();
    const std::int32_t board = played.RewardMaterial - played.GetResultRewardMaterial(true);
    const std::int32_t lossOfTheSameBoard = played.GetResultRewardMaterial(false) + board;
    EXPECT_GE(2 * played.RewardMaterial, 3 * lossOfTheSameBoard) << "a clear pays " << played.RewardMaterial;

    const std::int64_t won = LocalSaveManager::Get().GetAccount().UserData.Material - materialBefore;
    const IngameSessionInfo& session = RunningStage()->Session();
    const std::string expected = "stage " + std::to_string(session.FieldLevel) + " cleared in " +
                                 std::to_string(session.TurnUseCount) + " turns, reward " +
                                 std::to_string(won) + " material";
    EXPECT_NE(std::find(infoLines.begin(), infoLines.end(), expected), infoLines.end()) << expected;
}

// The result waits for the flights still in the air after the finish time; the skip stays offered
// meanwhile, and a press lands them at once with the whole reward on the counter.
TEST_F(StageEndTest, TheSkipWhileTheLastFlightsLandBringsTheResultWithTheWholeReward) {
    GameHarness game(folder.Path());
    game.UseAutoPlay();
    game.Boot();
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField));

    const StageEnd end = PlayToTheResult(game, SkipPress::WhileTheLastFlightsLand);
    ASSERT_TRUE(end.skipPressed) << "no flight was in the air while the result waited";
    const KXUIIngameRewardInfo& counter = *KXUIIngameMain::Get()->m_UIRewardInfo;
    EXPECT_EQ(counter.GetReward(), RunningStage()->Session().RewardMaterial);
    game.Step(60);
    EXPECT_EQ(counter.GetReward(), RunningStage()->Session().RewardMaterial) << "a late flight adds nothing";
}

// A press on the skip ends the presentation: the result follows at once with the whole reward counted.
TEST_F(StageEndTest, TheSkipBringsTheResultAtOnceWithTheWholeReward) {
    GameHarness game(folder.Path());
    game.UseAutoPlay();
    game.Boot();
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField));

    const StageEnd end = PlayToTheResult(game, SkipPress::AsSoonAsShown);
    ASSERT_GE(end.skipShownAfter, 0) << "the finish time ended before its skip button showed";
    EXPECT_LE(end.seconds, end.skipShownAfter + 1.0f);
    const KXUIIngameRewardInfo& counter = *KXUIIngameMain::Get()->m_UIRewardInfo;
    EXPECT_EQ(counter.GetReward(), RunningStage()->Session().RewardMaterial);
}

// The stage of the second field level, the next one of the account.
constexpr std::uint32_t kSecondStage = 256513;
constexpr const char* kGoldBoxNo = "UI Root/PopupParent/UIPopup_UseGoldBoxQuestion/Window/Buttons/Close";

std::filesystem::path AssetsOf(const char* variable, const char* fallback) {
    const char* folder = std::getenv(variable);
    return std::filesystem::path(folder != nullptr ? folder : fallback) / "assets";
}

// A board without a possible move offers the gold box; the player says no and the stage is lost: its finish
// time credits the failed reward, the stage reports the loss, and the field is back within the finish
// time's waits. The lost stage's end is saved as a screenshot.
TEST_F(StageEndTest, ARefusedGoldBoxLosesTheStageWhichEndsWithinTheFinishTimeAndIsReportedAsFailed) {
    // Beside the data folder (a second temporary folder of this test would take the same name).
    const std::filesystem::path tables = folder.Path().string() + "_tables";
    std::filesystem::remove_all(tables);
    GameHarness game(folder.Path());
    // The changed tables come before the build's own.
    game.UseResourceRoots({AssetsOf("KX_SOURCE_DIR", KX_SOURCE_DIR),
                           WriteStuckStageTables(tables, kSecondStage),
                           AssetsOf("KX_BINARY_DIR", KX_BINARY_DIR)});
    game.DrawFrames();
    game.Boot();
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField)) << BootFailure::Message();
    ASSERT_TRUE(game.StepUntil([] { return NoTutorialLeft() && InputIsFree(); }, 600));
    const std::int64_t materialBefore = LocalSaveManager::Get().GetAccount().UserData.Material;
    ASSERT_TRUE(game.Tap(kStageButton));
    ASSERT_TRUE(game.StepUntil([] { return PopupHelper::IsPopupShown(PopupKind::UseGoldBoxQuestion); }, 1200))
        << "the stuck board offered no gold box; stage "
        << (RunningStage() != nullptr ? RunningStage()->Session().StageUID : 0u) << " "
        << (RunningStage() != nullptr ? static_cast<int>(RunningStage()->Machine()->GetCurrentStateId()) : -1)
        << " " << ShownTutorialStep();
    ASSERT_EQ(RunningStage()->Session().StageUID, kSecondStage);
    game.Step(30);
    ASSERT_TRUE(game.Tap(kGoldBoxNo));
    const float refusedAt = TimeHelper::GetTime();

    bool shot = false;
    bool resultShown = false;
    ASSERT_TRUE(game.StepUntil(
        [&] {
            resultShown = resultShown || PopupHelper::IsPopupShown(PopupKind::LevelResult);
            const KXUIIngameMain* screen = KXUIIngameMain::Get();
            if (!shot && screen != nullptr && screen->m_UIRewardInfo->GetReward() > 0 &&
                !screen->m_UIRewardInfo->m_CurrGradePointLabelAnim->IsPlaying()) {
                shot = static_cast<bool>(engine::ui::testsupport::ScreenPicture::Shoot(
                    engine::ui::testsupport::ScreenPicture::OutputFolder() / "stage-lost-finish.png"));
            }
            return game.CurrentScene() == SceneType::InField;
        },
        3000));
    const float took = TimeHelper::GetTime() - refusedAt;
    EXPECT_TRUE(shot) << "the lost stage's reward never showed";
    EXPECT_FALSE(resultShown) << "the level result is a clear's";
    const GamePropertyValues& settings = Settings();
    EXPECT_LE(took, settings.m_DelayFinishTimeDirectTime + settings.m_DelayFinishTimeShowSkipTime + 1.0f);

    const std::int64_t won = LocalSaveManager::Get().GetAccount().UserData.Material - materialBefore;
    EXPECT_GT(won, 0);
    const std::string expected = "stage 2 failed in 0 turns, reward " + std::to_string(won) + " material";
    EXPECT_NE(std::find(infoLines.begin(), infoLines.end(), expected), infoLines.end()) << expected;
    game.Quit();
    std::filesystem::remove_all(tables);
}

}  // namespace
}  // namespace kx::testing
