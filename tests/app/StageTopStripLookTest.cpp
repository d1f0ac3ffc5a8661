// The strip at the top of the stage screen, behind the ad banner, as a new player sees it on the first
// stage: one plain colour from edge to edge, not a ribbon with notched tails that reads as an empty title.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/boot/BootFailure.h"
#include "engine/Node.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/UISprite.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/TutorialPlayer.h"
#include "tests/engine/ui/support/ScreenPicture.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

using engine::ui::Color;
using engine::ui::Rect;
using engine::ui::testsupport::ScreenPicture;
using testing::GameHarness;

constexpr const char* kStrip = "UI Root/IngameParent/UIIngameMain/NotBGGroup/BannerBG/Strip";

// Adds up the red, green and blue differences and leaves alpha out. A pixel off by 0.02 in red and
// 0.02 in green is 0.04 away, which is over the 0.03 the test allows.
float Distance(Color a, Color b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

TEST(StageTopStripLookTest, TheStripBehindTheAdBannerIsOnePlainColourAcrossTheScreen) {
    kx::testsupport::TempFolder folder;
    GameHarness game(folder.Path(), testing::EnglishInTheUs());
    game.PaintPictures();
    game.Boot();
    ASSERT_TRUE(game.StepUntilScene(SceneType::InField)) << BootFailure::Message();
    ASSERT_TRUE(game.StepUntil([] { return testing::InputIsFree(); }, 600));
    ASSERT_TRUE(game.Tap(testing::kStageButton));
    ASSERT_TRUE(game.StepUntilScene(SceneType::InGame, 600));
    const engine::ui::UISprite* strip = nullptr;
    // The strip is looked up afresh on each step until its node exists and its sprite is enabled.
    // The wait succeeds only then, so the pointer is not null further down.
    ASSERT_TRUE(game.StepUntil(
        [&] {
            const engine::Node* node = game.Find(kStrip);
            strip = node != nullptr ? node->GetComponent<engine::ui::UISprite>() : nullptr;
            return strip != nullptr && strip->IsEnabled();
        },
        600))
        << game.DescribeTree("UI Root/IngameParent/UIIngameMain/NotBGGroup");
    game.Step(60);
    const auto picture = ScreenPicture::Shoot(ScreenPicture::OutputFolder() / "stage-top-strip.png");
    ASSERT_TRUE(picture);

    const Rect box = strip->GetWorldCorners();
    const float y = game.ScreenOf({0, (box.y0 + box.y1) * 0.5f, 0}).y;
    const float left = game.ScreenOf({box.x0, 0, 0}).x, right = game.ScreenOf({box.x1, 0, 0}).x;
    // The middle pixel is the reference, so the test accepts whatever colour the strip has and
    // only asks that the rest of the row matches it.
    const Color middle = picture.AtPixel(static_cast<int>((left + right) * 0.5f), static_cast<int>(y));
    // Samples 25 points, at shares 0.02, 0.06 and so on up to 0.98. On a strip from pixel 0 to 720
    // these run from 14 to 705, near both ends, where a notched tail would show.
    for (float share = 0.02f; share < 1.0f; share += 0.04f) {
        const int x = static_cast<int>(left + (right - left) * share);
        EXPECT_LT(Distance(picture.AtPixel(x, static_cast<int>(y)), middle), 0.03f) << "at pixel " << x;
    }
}

}  // namespace
}  // namespace kx
