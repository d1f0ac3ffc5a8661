// The light that sweeps over the screens now and then: the field and the stage both start it, and it
// crosses over their screens (their backgrounds, the board, the goods bar), under the popups.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "app/boot/BootFailure.h"
#include "boardview/views/KXUIBoard.h"
#include "engine/Node.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"
#include "field/main/KXUIFieldMain.h"
#include "foundation/singleton/SingletonHelper.h"
#include "ingameui/effects/KXUIGlobalTextureLight.h"
#include "ingameui/main/KXUIIngameMain.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/StageRun.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

using testing::GameHarness;

// The popups start at this panel depth.
constexpr int kPopupDepth = 100;
// The sweep comes back every 3.5 to 7 seconds.
constexpr int kSweepWithin = 480;

const engine::ui::UITexture* Sweep() {
    const KXUIGlobalTextureLight* light = SingletonHelper<KXUIGlobalTextureLight>::Instance();
    return light != nullptr ? light->m_Widget.Get() : nullptr;
}

bool SweepShown() {
    const engine::ui::UITexture* sweep = Sweep();
    return sweep != nullptr && sweep->IsEnabled() && sweep->GetNode().IsActiveInHierarchy();
}

// The deepest panel under the node: what the sweep must be drawn over.
int DeepestPanel(const engine::Node& node) {
    int deepest = node.GetComponent<engine::ui::UIPanel>() != nullptr
                      ? node.GetComponent<engine::ui::UIPanel>()->GetDepth()
                      : std::numeric_limits<int>::min();
    for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
        deepest = std::max(deepest, DeepestPanel(*node.GetChild(i)));
    }
    return deepest;
}

int SweepDepth() {
    const engine::ui::UIPanel* panel = Sweep() != nullptr ? Sweep()->GetPanel() : nullptr;
    return panel != nullptr ? panel->GetDepth() : std::numeric_limits<int>::min();
}

TEST(GlobalLightSweepTest, TheSweepCrossesTheFieldAndTheStageOverTheirScreensUnderThePopups) {
    kx::testsupport::TempFolder folder;
    testing::CopyDataFolder(testing::AccountAfterTheFirstStage(), folder.Path());
    GameHarness game(folder.Path());
    game.Boot();
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField)) << BootFailure::Message();
    ASSERT_TRUE(game.StepUntil(SweepShown, kSweepWithin)) << "no sweep on the field";
    ASSERT_NE(KXUIFieldMain::Get(), nullptr);
    EXPECT_GT(SweepDepth(), DeepestPanel(KXUIFieldMain::Get()->GetNode()));
    EXPECT_LT(SweepDepth(), kPopupDepth);

    ASSERT_TRUE(testing::EnterTheNextStage(game));
    ASSERT_TRUE(game.StepUntil(SweepShown, kSweepWithin)) << "no sweep on the stage";
    const KXUIIngameMain* screen = KXUIIngameMain::Get();
    ASSERT_NE(screen, nullptr);
    const engine::ui::UIPanel* blocks = screen->m_UIBoard->m_BlockPanel.Get();
    ASSERT_NE(blocks, nullptr);
    EXPECT_GT(SweepDepth(), blocks->GetDepth()) << "the board covers the sweep";
    EXPECT_GT(SweepDepth(), screen->m_UIBoard->m_CellPanel->GetDepth());
    EXPECT_LT(SweepDepth(), kPopupDepth);
}

}  // namespace
}  // namespace kx
