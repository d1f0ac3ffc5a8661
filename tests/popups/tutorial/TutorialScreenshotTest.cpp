#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/ui/sdl/PlaceholderImage.h"
#include "engine/ui/sdl/RenderToPng.h"
#include "tests/popups/tutorial/TutorialFixture.h"

namespace kx::testing {
namespace {

using engine::ui::Color;
using engine::ui::sdl::PlaceholderImage;

// The overlay drawn offscreen by the software renderer at the design size and read back from the PNG.
class TutorialScreenshotTest : public TutorialFixture {
protected:
    void TearDown() override {
        if (picture != nullptr) {
            SDL_FreeSurface(picture);
        }
        TutorialFixture::TearDown();
    }
    void Capture(const std::string& name) {
        const char* binary = std::getenv("KX_BINARY_DIR");
        const std::filesystem::path path =
            (binary ? std::filesystem::path(binary) : std::filesystem::temp_directory_path()) /
            (name + ".png");
        std::string error;
        ASSERT_TRUE(engine::ui::sdl::RenderToPng(path.string(), 720, 1280, &error)) << error;
        SDL_Surface* loaded = IMG_Load(path.string().c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    // The pixel at a world point (one UI unit per pixel, origin at the centre).
    float Brightness(float x, float y) const {
        const auto* row =
            static_cast<const Uint8*>(picture->pixels) + static_cast<int>(640 - y) * picture->pitch;
        const Uint8* p = row + static_cast<int>(360 + x) * 4;
        return (p[0] + p[1] + p[2]) / 255.0f;
    }
    static float Brightness(const Color& c) { return c.r + c.g + c.b; }

    SDL_Surface* picture = nullptr;
};

TEST_F(TutorialScreenshotTest, TheScreenIsDimmedAroundTheLiftedTarget) {
    engine::Node* background = screen->CreateChild("Background");
    auto* sprite = background->AddComponent<engine::ui::UISprite>();
    sprite->spriteName = "tutorial_test_background";
    sprite->SetDimensions(720, 1280);
    engine::Node* shop = AddButton("ShopButton", 200, -400, "TutorialBuyBuildingBtn");
    shop->GetComponent<engine::ui::UISprite>()->spriteName = "tutorial_test_shop";
    shop->GetComponent<engine::ui::UISprite>()->SetDepth(1);
    AddTutorial(1, TutorialCompleteSendType::Complete, TutorialStartConditionType::EnterField, 3,
                {{TutorialActionType::ClickButton, "Tap the shop.", "TutorialBuyBuildingBtn"}});
    Boot();
    EnterField(3);
    Step(3);
    Capture("tutorial-target");

    // Left of the target's centre glyph, inside its placeholder rim.
    EXPECT_NEAR(Brightness(165, -400), Brightness(PlaceholderImage::ColorOf("tutorial_test_shop")), 0.05f)
        << "the target is drawn above the dimming";
    const float open = Brightness(PlaceholderImage::ColorOf("tutorial_test_background"));
    ASSERT_GT(open, 0.1f);
    for (auto [x, y] :
         {std::pair{-300.0f, 560.0f}, std::pair{300.0f, -560.0f}, std::pair{-300.0f, -400.0f}}) {
        EXPECT_LT(Brightness(x, y), open * 0.6f) << "dimmed at " << x << ", " << y;
    }
}

}  // namespace
}  // namespace kx::testing
