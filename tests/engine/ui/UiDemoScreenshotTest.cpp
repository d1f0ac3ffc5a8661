/*
 * Draws the UI demo scene into a PNG for each test and checks the pixels read back from it. SetUp
 * builds the scene, runs one frame and takes the picture, and the tests then sample it by world
 * position against the placeholder colours. One test takes further pictures to check that doing so
 * leaves the screen size override alone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/demo/UiDemoScene.h"
#include "engine/ui/sdl/PlaceholderImage.h"
#include "tests/engine/ui/support/ScreenPicture.h"

namespace engine::ui::testing {
namespace {

using sdl::PlaceholderImage;

// The demo drawn offscreen by the software renderer at the design size, read back from the PNG.
class UiDemoScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::Reset();
        BuildUiDemoScene();
        backend.Step();
        // A picture of each test's own: the tests may run side by side in separate processes.
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        path = engine::ui::testsupport::ScreenPicture::OutputFolder() / ("ui-demo-" + test + ".png");
        picture = testsupport::ScreenPicture::Shoot(path);
        // A fatal failure in SetUp skips the test body, so At is not called on an empty picture.
        ASSERT_TRUE(picture);
    }

    Color At(float x, float y) const { return picture.At(x, y); }
    // Allows two steps of an 8-bit channel for rounding in blending and in the PNG; alpha is not
    // compared.
    static void ExpectColor(Color actual, Color expected, const char* what) {
        EXPECT_NEAR(actual.r, expected.r, 2 / 255.0f) << what;
        EXPECT_NEAR(actual.g, expected.g, 2 / 255.0f) << what;
        EXPECT_NEAR(actual.b, expected.b, 2 / 255.0f) << what;
    }

    // The backend is built from the engine, so the engine must be declared before it.
    Engine engine;
    HeadlessBackend backend{engine, 0.25};
    std::filesystem::path path;
    testsupport::ScreenPicture picture;
};

TEST_F(UiDemoScreenshotTest, WidgetsAreWhereTheLayoutPutsThem) {
    ExpectColor(At(-260, -460), PlaceholderImage::ColorOf("") * UiDemoLayout::kBackgroundTint, "background");
    ExpectColor(At(-120, -45), PlaceholderImage::ColorOf("btn_play"), "button");
    ExpectColor(At(140, 0), PlaceholderImage::ColorOf("popup_badge"), "badge panel over the button");
    const Rect bar = UiDemoLayout::kBar;
    // Both samples lie 50 units in from an end of the bar, so the fill has to stop somewhere
    // between them.
    ExpectColor(At(bar.x0 + 50, bar.y0 + 10), PlaceholderImage::ColorOf("bar_fill"), "filled part");
    ExpectColor(At(bar.x1 - 50, bar.y0 + 10), PlaceholderImage::ColorOf("bar_back"), "empty part");

    const Color background = At(-260, -460);
    int textPixels = 0;
    for (float x = UiDemoLayout::kTitle.x0; x < UiDemoLayout::kTitle.x1; x += 2) {
        const Color c = At(x, UiDemoLayout::kTitle.Center().y);
        // Red and green differences are added, so 0.15 and 0.1 together count as text while slight
        // noise on the background does not.
        textPixels += std::abs(c.r - background.r) + std::abs(c.g - background.g) > 0.2f ? 1 : 0;
    }
    EXPECT_GT(textPixels, 10) << "the title is drawn";
}

// A screen set for a test's device outlives a picture taken of it; with none set, none is left behind.
TEST_F(UiDemoScreenshotTest, APictureLeavesTheScreenSizeAsItFoundIt) {
    UIRoot::SetScreenSizeOverride(360, 640);
    EXPECT_TRUE(testsupport::ScreenPicture::Shoot(path, 720, 1280));
    EXPECT_EQ(UIRoot::GetScreenWidth(), 360);
    EXPECT_EQ(UIRoot::GetScreenHeight(), 640);
    // Zero by zero removes the override. The checks below read the override itself, because the
    // plain screen size would not show whether one is set.
    UIRoot::SetScreenSizeOverride(0, 0);
    EXPECT_TRUE(testsupport::ScreenPicture::Shoot(path, 720, 1280));
    EXPECT_EQ(UIRoot::GetScreenWidthOverride(), 0);
    EXPECT_EQ(UIRoot::GetScreenHeightOverride(), 0);
}

}  // namespace
}  // namespace engine::ui::testing
