// The stage's top bar as the player sees it at the stage's end: the round stays inside the screen's side
// wall and the reward counter's icon stands beside its count, not on it.

#include <gtest/gtest.h>

#include <string>

#include "app/boot/BootFailure.h"
#include "engine/Node.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ingameui/main/KXUIIngameMain.h"
#include "ingameui/parts/KXUIIngameRewardInfo.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/StageRun.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

using engine::ui::Rect;

struct Screen {
    int width, height;
};

class StageTopBarLayoutTest : public ::testing::TestWithParam<Screen> {};

TEST_P(StageTopBarLayoutTest, TheRoundStaysInsideTheWallAndTheRewardIconBesideItsCount) {
    kx::testsupport::TempFolder folder;
    testing::CopyDataFolder(testing::AccountAfterTheFirstStage(), folder.Path());
    testing::GameHarness game(folder.Path());
    game.UseScreenSize(GetParam().width, GetParam().height);
    game.UseAutoPlay();
    game.Boot();
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField)) << BootFailure::Message();
    ASSERT_TRUE(testing::EnterTheNextStage(game));

    const KXUIIngameMain& screen = *KXUIIngameMain::Get();
    const KXUIIngameRewardInfo& counter = *screen.m_UIRewardInfo;
    ASSERT_TRUE(game.StepUntil(
        [&] { return counter.GetNode().IsActiveInHierarchy() && counter.GetReward() > 0; }, 20000))
        << "the finish time never counted a reward";

    const std::string top = "UI Root/IngameParent/UIIngameMain/NotBGGroup/TopAnim/TopBar/";
    const Rect moves =
        game.Find(top + "Moves/Frame")->GetComponent<engine::ui::UISprite>()->GetWorldCorners();
    const Rect round = screen.m_RoundLabel->GetWorldCorners();
    // The moves box on the left rests against the wall's inner edge; the round mirrors it on the right.
    EXPECT_LE(round.x1, -moves.x0) << "the round runs into the right wall";

    const Rect icon = counter.m_Icon->GetWorldCorners();
    // The count prints about its centre.
    const engine::ui::UILabel& label = *counter.m_CurrGradePointLabelAnim->m_Label;
    const float countLeft = label.GetTransform().GetPosition().x - label.GetPrintedSize().x * 0.5f;
    EXPECT_LE(icon.x1, countLeft) << "the reward icon covers its count \"" << label.GetText() << "\"";
}

INSTANTIATE_TEST_SUITE_P(Screens, StageTopBarLayoutTest,
                         ::testing::Values(Screen{360, 640}, Screen{720, 1280}), [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace kx
