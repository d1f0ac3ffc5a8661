/*
 * Draws effects into PNG pictures and looks for them by colour. A test first shoots the empty
 * scene and keeps one of its pixels as background, then plays effects, steps frames and shoots
 * again. A spot counts as drawn when a pixel near it differs from that background. Each shot
 * replaces the picture that the lookups read, so checks must come before the next shot.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/ui/Color.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "ingame/skills/presentation/KXSkillDirectSequenceInfoData.h"
#include "tests/engine/ui/support/ScreenPicture.h"
#include "tests/ingameui/effects/EffectTestFixture.h"

namespace kx {
namespace {

using engine::ui::Color;

// Effects drawn by the software renderer with their generated pictures on a 720 x 1280 UI root whose
// camera sits at the origin, read back from the PNG.
class EffectScreenshotTest : public testing::EffectTestFixture {
protected:
    void SetUp() override {
        // The base set-up goes first, as it creates the effect parent that is moved under the
        // screen panel below.
        EffectTestFixture::SetUp();
        root = engine::Node::Create("UI Root");
        root->AddComponent<engine::ui::UIRoot>();
        root->CreateChild("Camera")->AddComponent<engine::ui::UICamera>();
        engine::Node* screen = root->CreateChild("Screen");
        screen->AddComponent<engine::ui::UIPanel>();
        effectParent->SetParent(screen, false);
        folder = engine::ui::testsupport::ScreenPicture::OutputFolder() / "effects";
        std::filesystem::create_directories(folder);
    }
    void Shoot(const std::string& name) {
        const std::filesystem::path path = folder / (name + ".png");
        picture = engine::ui::testsupport::ScreenPicture::Shoot(path);
    }
    Color At(float x, float y) const { return picture.At(x, y); }
    static bool Differ(Color a, Color b) {
        // The three channel differences are summed and alpha is left out: 0.04 in each channel
        // gives 0.12 and counts, 0.04 in one alone does not.
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.1f;
    }
    // Whether anything but the background shows within 30 units of the point.
    bool DrawnNear(float x, float y, Color background) const {
        // Samples a grid of 21 by 21 points, 3 units apart, and stops at the first that differs.
        for (float dy = -30; dy <= 30; dy += 3) {
            for (float dx = -30; dx <= 30; dx += 3) {
                if (Differ(At(x + dx, y + dy), background)) {
                    return true;
                }
            }
        }
        return false;
    }

    engine::Node* root = nullptr;
    std::filesystem::path folder;
    engine::ui::testsupport::ScreenPicture picture;
};

TEST_F(EffectScreenshotTest, EffectsAreSeenWhereTheyPlayAndGoneOnceTheyEnd) {
    Frames();
    Shoot("empty");
    const Color background = At(0, 0);
    manager.PlayGameWinAnim();
    manager.PlayComboPlus({-200, 300, 0}, 4);
    Frames(3);
    Shoot("win-and-combo");
    EXPECT_TRUE(DrawnNear(0, 0, background)) << "the win flourish at the centre";
    EXPECT_TRUE(DrawnNear(-200, 300, background)) << "the combo number";
    EXPECT_FALSE(DrawnNear(200, -300, background)) << "an empty corner";
    // About 2 s on top of the three frames already run, by which time both effects must have
    // ended.
    Frames(FrameReaching(2.0f, false));
    Shoot("ended");
    EXPECT_FALSE(DrawnNear(0, 0, background));
    EXPECT_FALSE(DrawnNear(-200, 300, background));
}

TEST_F(EffectScreenshotTest, ASkillsFlightsAreSeenOnTheirWayAndGoneOnceTheyLand) {
    Frames();
    Shoot("skill-empty");
    const Color background = At(0, 0);
    const KXSkillDirectSequenceInfoData step;
    // A straight flight up the left side and a curved one up the right, each a second long.
    manager.PlaySkillMoveTarget(step, {-200, -400, 0}, {-200, 400, 0}, 1.0f, 1.0f);
    manager.PlaySkillMoveTargetCurve(step, {200, -400, 0}, {200, 400, 0}, false, 1.0f);
    Frames(FrameReaching(0.6f, false));
    Shoot("skill-flights");
    // At 0.6 of a one-second flight from -400 to 400 the height is -400 + 0.6 * 800 = 80.
    EXPECT_TRUE(DrawnNear(-200, 80, background)) << "the straight flight past half way";
    EXPECT_FALSE(DrawnNear(-200, -400, background)) << "it has left its start";
    bool curveSeen = false;
    // The curve's exact path is left open, so the right side is searched. Steps of 40 and 50 are
    // less than the 60 units each look spans, which leaves no gaps, and the leftmost look ends at
    // x = -30, clear of the straight flight.
    for (float y = -300; y <= 300 && !curveSeen; y += 50) {
        for (float x = 0; x <= 360 && !curveSeen; x += 40) {
            curveSeen = DrawnNear(x, y, background);
        }
    }
    EXPECT_TRUE(curveSeen) << "the curved flight on the right";
    // Brings the total to about 1.1 s, just past the end of both flights.
    Frames(FrameReaching(0.5f, false));
    Shoot("skill-landed");
    EXPECT_FALSE(DrawnNear(-200, 400, background));
}

}  // namespace
}  // namespace kx
