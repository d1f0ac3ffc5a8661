// A frame drawn in nine parts (a published picture with borders), at places and sizes that fall between
// pixels, as the shop's cards do in the half-size window: its parts meet without a line of background.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/ui/SpritePictures.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/engine/ui/support/ScreenPicture.h"
#include "tests/support/TempFolder.h"

namespace engine::ui::testing {
namespace {

// Size of the picture in pixels; the layout itself is 1280 units high whatever the size.
struct ScreenSize {
    int width, height;
};

// Resource roots and sprite pictures are global, so what SetUp adds would leak into other tests if
// TearDown did not undo it. The folder member holds both the source image and the screenshots.
class FrameSeamScreenshotTest : public UiFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Must be read before AddRoot below, or the restored list would keep the temporary folder.
        savedRoots = Resources::GetRoots();
        SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, 24, 24, 32, SDL_PIXELFORMAT_RGBA32);
        // Every pixel is opaque red, so any place inside a drawn frame with less red is background
        // showing through.
        SDL_FillRect(red, nullptr, SDL_MapRGBA(red->format, 255, 0, 0, 255));
        ASSERT_EQ(IMG_SavePNG(red, (folder.Path() / "frame.png").string().c_str()), 0);
        SDL_FreeSurface(red);
        Resources::AddRoot(folder.Path());
        auto atlas = std::make_shared<UIAtlas>();
        atlas->SetTexturePath("frame.png");
        SpriteData frame{"red_frame", 0, 0, 24, 24};
        // Borders of 8 cut the 24 by 24 picture into nine equal 8 by 8 cells.
        frame.borderLeft = frame.borderRight = frame.borderTop = frame.borderBottom = 8;
        atlas->AddSprite(frame);
        SpritePictures::Add(atlas);
    }
    void TearDown() override {
        SpritePictures::Clear();
        Resources::SetRoots(savedRoots);
    }

    kx::testsupport::TempFolder folder;
    std::vector<std::filesystem::path> savedRoots;
};

TEST_P(FrameSeamScreenshotTest, TheNinePartsOfAFrameMeetWithoutASeam) {
    AddPanel("Panel", 0);
    constexpr int kFrames = 6;
    for (int i = 0; i < kFrames; ++i) {
        // Each a little off the pixel grid in its own way.
        const float shift = 0.37f * static_cast<float>(i);
        UISprite* sprite = AddSprite(*root, "red_frame", 1, {-300.0f + 110.0f * i + shift, shift, 0});
        // Sizes grow from 90 by 121 to 95 by 136, so the inner joints fall at different fractions
        // of a pixel in each frame.
        sprite->SetDimensions(static_cast<int>(90 + i), static_cast<int>(121 + 3 * i));
    }
    Step();
    const ScreenSize screen = GetParam();
    const auto picture = testsupport::ScreenPicture::Shoot(
        folder.Path() / ("frames-" + std::to_string(screen.width) + ".png"), screen.width, screen.height);
    ASSERT_TRUE(picture);

    // 0.5 for the 640-high screen and 1 for the 1280-high one.
    const float scale = static_cast<float>(screen.height) / 1280.0f;
    for (int i = 0; i < kFrames; ++i) {
        const float shift = 0.37f * static_cast<float>(i);
        // Repeats the placement above in pixels. At 360 by 640, frame 2 has x -79.26, so its
        // centre column is 180 - 39.63 = 140.37; the row is subtracted because y goes up in the
        // scene and down in the picture.
        const float cx = screen.width * 0.5f + (-300.0f + 110.0f * i + shift) * scale;
        const float cy = screen.height * 0.5f - shift * scale;
        const float halfW = (90 + i) * 0.5f * scale, halfH = (121 + 3 * i) * 0.5f * scale;
        // Across the middle and down the middle, one pixel inside the frame's rim.
        std::vector<std::string> seams;
        // The ends are pulled in so the frame's blended outer edge is not taken for a seam. For
        // frame 2 at half size, 140.37 ± 23 gives columns 119 to 161.
        for (int x = static_cast<int>(cx - halfW) + 2; x < static_cast<int>(cx + halfW) - 1; ++x) {
            // The limit of 0.9 also catches a joint that is only partly mixed with the background.
            if (picture.AtPixel(x, static_cast<int>(cy)).r < 0.9f) {
                seams.push_back("column " + std::to_string(x));
            }
        }
        for (int y = static_cast<int>(cy - halfH) + 2; y < static_cast<int>(cy + halfH) - 1; ++y) {
            if (picture.AtPixel(static_cast<int>(cx), y).r < 0.9f) {
                seams.push_back("row " + std::to_string(y));
            }
        }
        // The message is evaluated on failure alone, so front() is not called on an empty list.
        EXPECT_TRUE(seams.empty()) << "frame " << i << " shows the background at " << seams.front();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, FrameSeamScreenshotTest,
                         ::testing::Values(ScreenSize{360, 640}, ScreenSize{720, 1280}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace engine::ui::testing
