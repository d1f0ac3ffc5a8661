// The tutorial's skip button, where a new player meets it: on the first stage and on the field after it,
// it keeps clear of the bars and buttons at the top of the screen and of the operator's words, and a tap on
// it ends the tutorial.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/boot/BootFailure.h"
#include "engine/Node.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/UIWidget.h"
#include "ingameui/main/KXUIIngameMain.h"
#include "ingameui/parts/KXUIBlockSelectInfo.h"
#include "popups/tutorial/run/TutorialManager.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/TutorialPlayer.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

using engine::ui::Rect;
using testing::GameHarness;

constexpr const char* kSkip = "UI Root/TutorialParent/UITutorialMain/Root/SkipGroup/TutorialSkipBtn";
constexpr const char* kDialog =
    "UI Root/TutorialParent/UITutorialMain/Root/Operator/OperatorParent/DialogGroup/DialogBG";
// The skip button shows seven seconds into a tutorial.
constexpr int kSkipShowsWithin = 600;

struct Screen {
    int width, height;
};

bool Overlap(const Rect& a, const Rect& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// Every shown widget under the node, with its path, for the overlap check.
void CollectWidgets(const engine::Node& node, const std::string& path,
                    std::vector<std::pair<std::string, Rect>>& out) {
    if (!node.IsActiveInHierarchy()) {
        return;
    }
    for (const engine::ui::UIWidget* widget : node.GetComponents<engine::ui::UIWidget>()) {
        if (widget->GetAlpha() > 0) {
            out.emplace_back(path, widget->GetWorldCorners());
        }
    }
    for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
        const engine::Node* child = node.GetChild(i);
        CollectWidgets(*child, path + "/" + child->GetName(), out);
    }
}

void ExpectSkipClearOf(const GameHarness& game, const std::vector<std::string>& paths) {
    const engine::Node* skip = game.Find(kSkip);
    ASSERT_NE(skip, nullptr);
    const Rect box = skip->GetComponent<engine::ui::UIWidget>()->GetWorldCorners();
    for (const std::string& path : paths) {
        const engine::Node* node = game.Find(path);
        ASSERT_NE(node, nullptr) << path;
        std::vector<std::pair<std::string, Rect>> widgets;
        CollectWidgets(*node, path, widgets);
        for (const auto& [name, rect] : widgets) {
            EXPECT_FALSE(Overlap(box, rect)) << "the skip button covers " << name;
        }
    }
}

// The tutorial that shows the button is over once it is tapped (the next one may begin).
void ExpectTheSkipEndsTheTutorial(GameHarness& game) {
    const auto shown = [] {
        const TutorialManager* manager = TutorialManager::Instance();
        return manager != nullptr ? manager->CurrentTutorial() : nullptr;
    };
    const KXTutorialData* skipped = shown();
    ASSERT_NE(skipped, nullptr);
    ASSERT_TRUE(game.Tap(kSkip));
    EXPECT_TRUE(game.StepUntil([&] { return shown() != skipped; }, 120)) << testing::ShownTutorialStep();
}

class TutorialSkipPlaceTest : public ::testing::TestWithParam<Screen> {
protected:
    kx::testsupport::TempFolder folder;
};

TEST_P(TutorialSkipPlaceTest, OnTheFirstStageItLeavesTheTopBarTheMissionsAndTheWordsFree) {
    GameHarness game(folder.Path(), testing::EnglishInTheUs());
    game.UseScreenSize(GetParam().width, GetParam().height);
    game.Boot();
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField)) << BootFailure::Message();
    ASSERT_TRUE(game.StepUntil([] { return testing::InputIsFree(); }, 600));
    ASSERT_TRUE(game.Tap(testing::kStageButton));
    ASSERT_TRUE(game.StepUntilScene(SceneType::InGame, 600));
    ASSERT_TRUE(game.StepUntil([&game] { return game.Find(kSkip) != nullptr; }, kSkipShowsWithin))
        << testing::ShownTutorialStep();
    const std::string top = "UI Root/IngameParent/UIIngameMain/NotBGGroup/";
    ExpectSkipClearOf(game, {top + "TopAnim/TopBar", top + "MissionArea", kDialog});
    // The strip that explains a picked item ("Breaks the block you touch.") shows over the top bar in an
    // item's tutorial step: the skip button stays clear of it too.
    const KXUIIngameMain* screen = KXUIIngameMain::Get();
    ASSERT_NE(screen, nullptr);
    const Rect skip = game.Find(kSkip)->GetComponent<engine::ui::UIWidget>()->GetWorldCorners();
    const KXUIBlockSelectInfo& info = *screen->m_BlockSelectInfo;
    for (const engine::ui::UIWidget* part :
         {static_cast<const engine::ui::UIWidget*>(info.m_ItemExplainLabel.Get()),
          static_cast<const engine::ui::UIWidget*>(info.m_ItemNameLabel.Get())}) {
        ASSERT_NE(part, nullptr);
        EXPECT_FALSE(Overlap(skip, part->GetWorldCorners()))
            << "the skip button covers " << part->GetNode().GetName();
    }
    ExpectTheSkipEndsTheTutorial(game);
}

TEST_P(TutorialSkipPlaceTest, OnTheFieldItLeavesTheGoodsBarAndTheButtonsFree) {
    GameHarness game(folder.Path(), testing::EnglishInTheUs());
    game.UseScreenSize(GetParam().width, GetParam().height);
    game.UseAutoPlay();
    game.Boot();
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField)) << BootFailure::Message();
    testing::TutorialPlayer player(game);
    ASSERT_NO_FATAL_FAILURE(player.PlayStage());
    // Back on the field the first building's tutorial waits for the player.
    ASSERT_TRUE(game.StepUntil([&game] { return game.Find(kSkip) != nullptr; }, kSkipShowsWithin))
        << testing::ShownTutorialStep();
    ExpectSkipClearOf(
        game, {"UI Root/UIParent/UIGoodsInfo/Visible", "UI Root/FieldParent/UIFieldMain/Buttons", kDialog});
    ExpectTheSkipEndsTheTutorial(game);
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialSkipPlaceTest,
                         ::testing::Values(Screen{360, 640}, Screen{720, 1280}), [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace kx
