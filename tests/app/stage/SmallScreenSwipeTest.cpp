#include <gtest/gtest.h>

#include "ingame/controller/IngameLogicController.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/StageRun.h"
#include "tests/support/TempFolder.h"

namespace kx::testing {
namespace {

struct ScreenSize {
    int width;
    int height;
};

// A finger's swipe of one cell swaps on every screen: on a small one a cell is fewer pixels than the
// drag threshold of a large one.
class SmallScreenSwipeTest : public ::testing::TestWithParam<ScreenSize> {};

TEST_P(SmallScreenSwipeTest, AOneCellSwipeOfAFingerSwaps) {
    testsupport::TempFolder folder;
    CopyDataFolder(AccountAfterTheFirstStage(), folder.Path());
    GameHarness game{folder.Path()};
    game.UseScreenSize(GetParam().width, GetParam().height);
    game.Boot();
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField));
    ASSERT_TRUE(EnterTheNextStage(game));

    int moves = 0;
    PlayAsAPlayer(
        game, [&](int recorded) { moves = recorded; }, [&] { return moves >= 2; }, 3000);
    EXPECT_GE(moves, 2) << "the swipes of one cell were taken as taps";
}

INSTANTIATE_TEST_SUITE_P(Screens, SmallScreenSwipeTest,
                         ::testing::Values(ScreenSize{360, 640}, ScreenSize{720, 1280}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace kx::testing
