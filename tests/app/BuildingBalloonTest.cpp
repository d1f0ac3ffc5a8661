// The building balloon as a player opens it on the town map: over a building of the top row it stays on
// the screen under the goods bar, and it shows the next buildings' pictures.

#include <gtest/gtest.h>

#include <string>

#include "app/boot/BootFailure.h"
#include "engine/Node.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/UISprite.h"
#include "popups/core/helper/PopupHelper.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/StageRun.h"
#include "tests/app/support/TutorialPlayer.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

// The closing slash lets the child names below be appended directly.
constexpr const char* kBalloon = "UI Root/PopupParent/UIPopup_IngameBuildingBalloon/Position/ScreenOffset/";

struct Screen {
    int width, height;
};

// Each parameter is a screen size in pixels, and the whole boot is repeated for it.
class BuildingBalloonTest : public ::testing::TestWithParam<Screen> {};

TEST_P(BuildingBalloonTest, OverATopRowBuildingItStaysUnderTheGoodsBarAndShowsTheNextBuildings) {
    kx::testsupport::TempFolder folder;
    testing::CopyDataFolder(testing::AccountAfterTheFirstStage(), folder.Path());
    testing::GameHarness game(folder.Path());
    // Set before Boot, so that the game already starts at this size.
    game.UseScreenSize(GetParam().width, GetParam().height);
    game.Boot();
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField)) << BootFailure::Message();
    // A tutorial can hold the input when the field opens, so it is played through first; a tap
    // made earlier might not reach the land.
    ASSERT_TRUE(testing::TutorialPlayer(game).PlayUntil([] { return testing::InputIsFree(); }, 3000));
    // The first land, at the top left of the grid, holds the merged building of the first visit.
    ASSERT_TRUE(game.Tap("UI Root/FieldParent/UIFieldMain/UILandInfo/Scale/Lands/0000"));
    ASSERT_TRUE(
        game.StepUntil([] { return PopupHelper::IsPopupShown(PopupKind::IngameBuildingBalloon); }, 60))
        << game.DescribeTree("UI Root/PopupParent");

    const engine::ui::Rect bubble =
        game.Find(std::string(kBalloon) + "Bubble")->GetComponent<engine::ui::UISprite>()->GetWorldCorners();
    const engine::ui::Rect goods = game.Find("UI Root/UIParent/UIGoodsInfo/Visible/GoldGroup/BG")
                                       ->GetComponent<engine::ui::UISprite>()
                                       ->GetWorldCorners();
    // World y grows upwards, so y1 is the balloon's upper edge and y0 the bar's lower one. Edges
    // that just touch still pass.
    EXPECT_LE(bubble.y1, goods.y0) << "the balloon covers the goods bar";
    int pictures = 0;
    for (int row = 0; row < 3; ++row) {
        const engine::Node* icon =
            game.Find(std::string(kBalloon) + "Scale/Row" + std::to_string(row) + "/Icon");
        const engine::Node* shape =
            game.Find(std::string(kBalloon) + "Scale/Row" + std::to_string(row) + "/Silhouette");
        // The icon is taken if the row has one, otherwise the silhouette. A row with neither is
        // skipped, so the count after the loop makes sure that at least one picture was checked.
        const engine::Node* shown = icon != nullptr ? icon : shape;
        if (shown == nullptr) {
            continue;
        }
        ++pictures;
        // Searching backwards from position 0 can match only at the very start, so this tests the
        // prefix: "building_3" gives 0, while "my_building_3" gives npos.
        EXPECT_EQ(shown->GetComponent<engine::ui::UISprite>()->spriteName.rfind("building_", 0), 0u)
            << "row " << row << " shows " << shown->GetComponent<engine::ui::UISprite>()->spriteName;
    }
    EXPECT_GT(pictures, 0);
}

// The second size doubles the first on both sides, so the shape stays the same and just the scale
// changes.
INSTANTIATE_TEST_SUITE_P(Screens, BuildingBalloonTest, ::testing::Values(Screen{360, 640}, Screen{720, 1280}),
                         [](const auto& info) {
                             // Gives each case a readable name such as 360x640.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace kx
