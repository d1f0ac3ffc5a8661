// The goods bar on phones of every shape, in the whole game: a new player's field shows the bar at the
// top edge of the screen, as the design draws it, whether the screen is taller or wider than the design.

#include <gtest/gtest.h>

#include <string>

#include "engine/Node.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/TutorialPlayer.h"
#include "tests/engine/ui/support/ScreenPicture.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

using engine::ui::testsupport::ScreenPicture;
using testing::BootNewAccount;
using testing::GameHarness;

constexpr const char* kGoldBackground = "UI Root/UIParent/UIGoodsInfo/Visible/GoldGroup/BG";
constexpr const char* kMaterialBackground = "UI Root/UIParent/UIGoodsInfo/Visible/MaterialGroup/BG";
// Where the design (720 x 1280) draws the bar's strips: their top edge 25 units below the screen's.
constexpr float kDesignTopGap = 25;

struct Screen {
    int width, height;
};

// UI units from the screen's top edge to the node's widget's top edge.
float TopGapInUnits(const GameHarness& game, const char* path) {
    const engine::Node* node = game.Find(path);
    if (node == nullptr) {
        ADD_FAILURE() << "no " << path;
        return 0;
    }
    const float top = node->GetComponent<engine::ui::UIWidget>()->GetWorldCorners().y1;
    const float pixels = game.ScreenOf({0, top, 0}).y;
    const float unitsPerPixel = static_cast<float>(engine::ui::UIRoot::GetMain()->GetActiveHeight()) /
                                static_cast<float>(game.ScreenHeight());
    return pixels * unitsPerPixel;
}

TEST(GoodsBarOnScreenTest, TheBarHangsFromTheTopEdgeOfEveryScreen) {
    const Screen screens[] = {
        {720, 1280},   // the design's shape
        {1080, 2340},  // a tall phone: the screen is 1560 units high
        {1440, 3200},  // taller still
        {1536, 2048},  // a tablet: wider than the design
    };
    for (const Screen& screen : screens) {
        const std::string name = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        kx::testsupport::TempFolder folder;
        GameHarness game(folder.Path());
        game.UseScreenSize(screen.width, screen.height);
        game.PaintPictures();
        ASSERT_NO_FATAL_FAILURE(BootNewAccount(game));
        game.Step(60);
        EXPECT_NEAR(TopGapInUnits(game, kGoldBackground), kDesignTopGap, 1.0f) << name;
        EXPECT_NEAR(TopGapInUnits(game, kMaterialBackground), kDesignTopGap, 1.0f) << name;
        if (screen.height > 2 * screen.width) {
            EXPECT_TRUE(ScreenPicture::Shoot(ScreenPicture::OutputFolder() / ("goods-bar-" + name + ".png"),
                                             screen.width, screen.height));
        }
        game.Quit();
    }
}

}  // namespace
}  // namespace kx
