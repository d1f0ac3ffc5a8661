/*
 * Runs a stage under auto-play until it waits for a move with a command already logged, copies the
 * data folder at that moment, then boots a second game on the copy. The first game's logged
 * command count and its stage description are kept in locals, and the resumed stage has to match
 * both. The first game goes out of scope before the second is built, so the two are not alive
 * together.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ingame/controller/IngameLogicController.h"
#include "popups/core/helper/PopupHelper.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/StageRun.h"
#include "tests/app/support/StageSnapshot.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

namespace fs = std::filesystem;
using testing::GameHarness;
using testing::RunningStage;
using testing::WaitsForMove;

constexpr int kStageFrames = 20000;
// With no command logged before the copy, the second boot would have nothing to replay.
constexpr int kMovesBeforeTheCut = 1;

// Under auto-play every replayed command was once refused, so no cut-off stage came back.
TEST(AutoPlayResumeTest, AStageCutOffUnderAutoPlayResumesExactly) {
    kx::testsupport::TempFolder folder;
    const fs::path live = folder.Path() / "live";
    const fs::path cut = folder.Path() / "cut";
    testing::CopyDataFolder(testing::AccountAfterTheFirstStage(), live);
    std::vector<std::string> shown;
    int recorded = 0;
    {
        GameHarness game(live);
        game.UseAutoPlay();
        game.Boot();
        ASSERT_TRUE(game.StepUntilScene(SceneType::InField));
        ASSERT_TRUE(testing::EnterTheNextStage(game));
        // The board as it waits for the advisor's next move, the last turn's record on the disk.
        ASSERT_TRUE(game.StepUntil(
            [] {
                IngameLogicController* stage = RunningStage();
                return stage != nullptr && WaitsForMove(*stage) &&
                       stage->CommandQueue().GetLoggedCount() >= kMovesBeforeTheCut;
            },
            kStageFrames));
        // No frame is stepped between these reads and the copy, so the count, the description and
        // the copied files describe one moment.
        recorded = RunningStage()->CommandQueue().GetLoggedCount();
        shown = testing::DescribeStage(*RunningStage());
        // What a kill at this moment leaves on the disk.
        testing::CopyDataFolder(live, cut);
    }
    GameHarness game(cut);
    game.UseAutoPlay();
    game.Boot();
    ASSERT_TRUE(game.StepUntil(
        [&game] {
            // A stage that is still replaying does not count yet, as its board would be compared
            // too early. The field and the error popup end the wait as well, so a failed resume is
            // named by the asserts below instead of using up all 20000 frames.
            IngameLogicController* stage = RunningStage();
            return (stage != nullptr && !stage->IsReplaying() && WaitsForMove(*stage)) ||
                   game.CurrentScene() == SceneType::InField || PopupHelper::IsPopupShown(PopupKind::Error);
        },
        kStageFrames));
    ASSERT_FALSE(PopupHelper::IsPopupShown(PopupKind::Error)) << "the resume failed";
    ASSERT_EQ(game.CurrentScene(), SceneType::InGame) << "the stage did not come back";
    IngameLogicController* stage = RunningStage();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->CommandQueue().GetLoggedCount(), recorded);
    EXPECT_EQ(testing::DescribeStage(*stage), shown);
}

}  // namespace
}  // namespace kx
