#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "boardview/views/KXUIBlock.h"
#include "engine/Node.h"
#include "engine/ui/UISprite.h"
#include "foundation/text/TextLookup.h"
#include "ingame/controller/IngameLogicController.h"
#include "ingameui/effects/StageStartEffect.h"
#include "ingameui/main/KXUIIngameMain.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/StagePlayer.h"
#include "tests/app/support/StageRun.h"
#include "tests/app/support/StageSnapshot.h"
#include "tests/app/support/TutorialPlayer.h"
#include "tests/engine/ui/support/ScreenPicture.h"
#include "tests/support/TempFolder.h"

namespace kx::testing {
namespace {

using engine::ui::Color;
using engine::ui::Rect;
using engine::ui::testsupport::ScreenPicture;

constexpr const char* kScreen = "UI Root/IngameParent/UIIngameMain";
constexpr const char* kBoard =
    "UI Root/IngameParent/UIIngameMain/NotBGGroup/BoardArea/Board/RoundOffset/Pivot/";

float Distance(Color a, Color b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

bool Inside(const Rect& r, engine::Vec3 p) {
    return p.x >= r.x0 && p.x <= r.x1 && p.y >= r.y0 && p.y <= r.y1;
}

void CollectShownWidgetRects(const engine::Node& node, std::vector<Rect>& out) {
    if (!node.IsActiveInHierarchy()) {
        return;
    }
    for (const auto* widget : node.GetComponents<engine::ui::UIWidget>()) {
        if (widget->IsEnabled()) {
            out.push_back(widget->GetWorldCorners());
        }
    }
    for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
        CollectShownWidgetRects(*node.GetChild(i), out);
    }
}

// A player's second stage in the running game, its screen painted with the generated pictures.
class StageLookGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        CopyDataFolder(AccountAfterTheFirstStage(), folder.Path());
        shots = ScreenPicture::OutputFolder() / "stage-look" / "game";
        std::filesystem::create_directories(shots);
    }

    KXUIIngameMain* Screen() const {
        engine::Node* node = game.Find(kScreen);
        return node != nullptr ? node->GetComponent<KXUIIngameMain>() : nullptr;
    }
    KXUIEffect_StageStartDirect* ShownBanner() const {
        KXUIIngameMain* screen = Screen();
        engine::Node* layer = screen != nullptr ? screen->GetEffectParent() : nullptr;
        for (std::size_t i = 0; layer != nullptr && i < layer->GetChildCount(); ++i) {
            engine::Node* child = layer->GetChild(i);
            auto* banner = child->GetComponent<KXUIEffect_StageStartDirect>();
            if (banner != nullptr && child->IsActiveSelf()) {
                return banner;
            }
        }
        return nullptr;
    }
    static std::string StageName(int level) {
        return TextLookup::GetText(KXUIEffect_StageStartDirect::kStageTextId).value_or("") + " " +
               std::to_string(level);
    }

    testsupport::TempFolder folder;
    GameHarness game{folder.Path()};
    std::filesystem::path shots;
};

TEST_F(StageLookGameTest, TheNextStageOpensWithItsNameAndItsRefillFallsInBehindTheBoardsEdge) {
    game.PaintPictures();
    game.Boot();
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField));
    ASSERT_TRUE(game.StepUntil([] { return NoTutorialLeft() && InputIsFree(); }, 600));
    ASSERT_TRUE(game.Tap(kStageButton));

    // The opening banner names the second stage on the normal background.
    KXUIEffect_StageStartDirect* banner = nullptr;
    ASSERT_TRUE(game.StepUntil([&] { return (banner = ShownBanner()) != nullptr; }, 1200));
    game.Step(20);
    const ScreenPicture opening = ScreenPicture::Shoot(shots / "second-stage-opening.png");
    ASSERT_TRUE(opening);
    EXPECT_EQ(banner->m_StageNameLabel->GetText(), StageName(2));
    EXPECT_TRUE(banner->m_StageNameLabel->GetNode().IsActiveInHierarchy());
    EXPECT_TRUE(banner->m_NormalModeBG->IsActiveSelf());
    EXPECT_FALSE(banner->m_HardModeLabel->GetNode().IsActiveInHierarchy()) << "the second stage is not hard";
    // The normal banner is blue.
    const engine::Vec3 bannerCorner =
        banner->m_NormalModeBG->GetTransform().GetPosition() + engine::Vec3{-150, -50, 0};
    const Color bannerColour = opening.At(bannerCorner.x, bannerCorner.y);
    EXPECT_GT(bannerColour.b, bannerColour.r + 0.2f) << "normal background";

    ASSERT_TRUE(
        game.StepUntil([] { return RunningStage() != nullptr && WaitsForMove(*RunningStage()); }, 1200));
    game.Step(10);
    const ScreenPicture before = ScreenPicture::Shoot(shots / "second-stage-before-the-move.png");
    ASSERT_TRUE(before);
    const engine::Node* cells = game.Find(std::string(kBoard) + "CellPanel/CellBG");
    ASSERT_NE(cells, nullptr);
    const float topEdge = cells->GetComponent<engine::ui::UISprite>()->GetWorldCorners().y1;
    const engine::Node* blocks = game.Find(std::string(kBoard) + "BlockPanel/Blocks");
    ASSERT_NE(blocks, nullptr);

    ASSERT_TRUE(DragALineOfThree(*RunningStage(), 0));
    int compared = 0;
    for (int frame = 0; frame < 240 && compared < 30; ++frame) {
        game.Step();
        // The upper parts of shown blocks above the board's cells, outside every effect in flight.
        std::vector<Rect> effects;
        CollectShownWidgetRects(*Screen()->GetEffectParent(), effects);
        std::vector<engine::Vec3> probes;
        for (std::size_t i = 0; i < blocks->GetChildCount(); ++i) {
            const auto* view = blocks->GetChild(i)->GetComponent<KXUIBlock>();
            const engine::Node* picture = view != nullptr ? view->m_VisibleTransform.Get() : nullptr;
            if (picture == nullptr || !picture->IsActiveInHierarchy() || !view->IsVisible()) {
                continue;
            }
            const engine::Vec3 upper = picture->GetTransform().GetPosition() + engine::Vec3{0, 12, 0};
            const bool coveredByEffect =
                std::any_of(effects.begin(), effects.end(), [&](const Rect& r) { return Inside(r, upper); });
            if (upper.y > topEdge + 6 && upper.y < topEdge + 80 && !coveredByEffect) {
                probes.push_back(upper);
            }
        }
        if (probes.empty()) {
            continue;
        }
        const ScreenPicture mid =
            ScreenPicture::Shoot(shots / ("second-stage-refill-" + std::to_string(compared++) + ".png"));
        ASSERT_TRUE(mid);
        for (const engine::Vec3& at : probes) {
            EXPECT_LT(Distance(mid.At(at.x, at.y), before.At(at.x, at.y)), 0.02f)
                << "a falling block is drawn above the board at " << at.x << ", " << at.y;
        }
    }
    EXPECT_GT(compared, 0) << "the refill fell in from above the board";
    EXPECT_TRUE(game.EmptyStringTexts().empty());
}

}  // namespace
}  // namespace kx::testing
