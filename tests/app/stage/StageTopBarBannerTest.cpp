/*
 * Boots the game on a copy of a saved account, enters the next stage and waits for the ad banner,
 * then compares world boxes. CollectShownWidgets gathers what is visible under a node, and the
 * test holds each of those widgets against the lower edge of the banner's strip.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/ui/UIWidget.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/StageRun.h"
#include "tests/support/TempFolder.h"
#include "uikit/screen/ScreenMetrics.h"

namespace kx::testing {
namespace {

constexpr const char* kScreenGroup = "UI Root/IngameParent/UIIngameMain/NotBGGroup/";

// Appends to out without clearing it. A disabled widget is left out, but its children are still
// visited; an inactive child ends its whole branch.
void CollectShownWidgets(const engine::Node& node, std::vector<const engine::ui::UIWidget*>& out) {
    for (const auto* widget : node.GetComponents<engine::ui::UIWidget>()) {
        if (widget->IsEnabled()) {
            out.push_back(widget);
        }
    }
    for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
        if (node.GetChild(i)->IsActiveInHierarchy()) {
            CollectShownWidgets(*node.GetChild(i), out);
        }
    }
}

// A stage entered while the ad banner shows: the banner's strip takes the top of the screen and the top
// bar with the move counter and the mission icons sits below it.
TEST(StageTopBarBannerTest, TheTopBarAndTheMissionIconsSitBelowTheBannerStrip) {
    // Declared before the game, so the folder is removed after the game is gone.
    testsupport::TempFolder folder;
    CopyDataFolder(AccountAfterTheFirstStage(), folder.Path());
    GameHarness game(folder.Path());
    game.Boot();
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField));
    ASSERT_TRUE(EnterTheNextStage(game));
    ASSERT_TRUE(game.StepUntil([] { return ScreenMetrics::GetBannerHeightUI() > 0; }, 600))
        << "a banner shows";
    game.Step(120);

    const engine::Node* strip = game.Find(std::string(kScreenGroup) + "BannerBG/Strip");
    ASSERT_NE(strip, nullptr);
    const auto* stripSprite = strip->GetComponent<engine::ui::UIWidget>();
    ASSERT_TRUE(stripSprite->IsEnabled());
    // World y grows upwards, so y0 is the strip's lower edge. With it at 500, a widget whose top
    // is at 480 passes and one at 510 fails.
    const float stripBottom = stripSprite->GetWorldCorners().y0;

    for (const char* part : {"TopAnim/TopBar", "TopAnim/TopBar/Moves/TurnLabel", "MissionArea/Missions"}) {
        const engine::Node* node = game.Find(std::string(kScreenGroup) + part);
        ASSERT_NE(node, nullptr) << part << "\n" << game.DescribeTree("UI Root/IngameParent");
        std::vector<const engine::ui::UIWidget*> widgets;
        CollectShownWidgets(*node, widgets);
        // Without this, a part showing nothing would pass unmeasured.
        ASSERT_FALSE(widgets.empty()) << part;
        for (const auto* widget : widgets) {
            EXPECT_LE(widget->GetWorldCorners().y1, stripBottom)
                << part << "/" << widget->GetNode().GetName();
        }
    }
}

}  // namespace
}  // namespace kx::testing
