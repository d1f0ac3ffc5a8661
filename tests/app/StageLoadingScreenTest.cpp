// The way from the field into a stage, in the whole game: the loading screen shows one of the places of
// the loading table over the field's own colour, and the stage fades in from it.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "app/loading/KXUILoading.h"
#include "boardview/tuning/BoardViewTuning.h"
#include "engine/Node.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UISprite.h"
#include "field/main/KXUIFieldMain.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/TutorialPlayer.h"
#include "tests/engine/ui/support/ScreenPicture.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

using testing::BootNewAccount;
using testing::GameHarness;
using testing::InputIsFree;
using testing::NoTutorialLeft;
using testing::TutorialPlayer;

bool SameColor(const engine::ui::Color& a, const engine::ui::Color& b) {
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f &&
           std::abs(a.a - b.a) < 0.01f;
}

TEST(StageLoadingScreenTest, TheWayIntoAStageShowsAPlaceOverTheFieldsColour) {
    kx::testsupport::TempFolder folder;
    GameHarness game(folder.Path());
    ASSERT_NO_FATAL_FAILURE(BootNewAccount(game));
    TutorialPlayer player(game);
    ASSERT_TRUE(player.PlayUntil([] { return NoTutorialLeft() && InputIsFree(); }, 6000));
    const engine::ui::Color field = BoardViewTuning().m_FieldBGColor;
    // The field has faded in from the loading colour to its own.
    ASSERT_TRUE(
        game.StepUntil([&] { return SameColor(KXUIFieldMain::Get()->GetCommonBGColor(), field); }, 300));

    const engine::ui::testsupport::ScreenPicture fieldShot = engine::ui::testsupport::ScreenPicture::Shoot(
        engine::ui::testsupport::ScreenPicture::OutputFolder() / "field-before-stage.png");
    ASSERT_TRUE(game.Tap(testing::kStageButton));
    KXUILoading* loading = KXUILoading::Get();
    ASSERT_TRUE(game.StepUntil([&] { return loading->IsActive(); }, 120));
    EXPECT_EQ(loading->GetLoadingType(), LoadingType::FieldToSingle);
    ASSERT_NE(loading->GetView(), nullptr);
    const std::set<std::string> places = {"Town", "Harbour", "Castle", "Shop"};
    EXPECT_TRUE(places.count(loading->GetView()->GetNode().GetName()))
        << loading->GetView()->GetNode().GetName();
    EXPECT_TRUE(SameColor(loading->GetBGTextureColor(), field));

    const engine::Node* picture =
        game.Find("UILoading/LoadingObject/" + loading->GetView()->GetNode().GetName() + "/Picture");
    ASSERT_NE(picture, nullptr) << game.DescribeTree("UILoading");
    const auto picturePath =
        engine::ui::testsupport::ScreenPicture::OutputFolder() / "loading-field-to-stage.png";
    const engine::ui::testsupport::ScreenPicture shot =
        engine::ui::testsupport::ScreenPicture::Shoot(picturePath);
    ASSERT_TRUE(shot);
    // Above the picture the place stands on the ground colour the field showed between its lands.
    const engine::ui::Color ground = fieldShot.AtPixel(360, 750);
    const engine::ui::Color around = shot.AtPixel(360, 150);
    EXPECT_TRUE(SameColor(around, ground)) << around.r << " " << around.g << " " << around.b;
    EXPECT_GT(around.r + around.g + around.b, 0.3f) << "not the black cover";
}

}  // namespace
}  // namespace kx
