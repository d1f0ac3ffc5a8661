#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/ui/sdl/PlaceholderImage.h"
#include "tests/engine/ui/support/ScreenPicture.h"
#include "tests/popups/tutorial/TutorialFixture.h"

namespace kx::testing {
namespace {

using engine::ui::Color;
using engine::ui::sdl::PlaceholderImage;

// The overlay drawn offscreen by the software renderer at the design size and read back from the PNG.
class TutorialScreenshotTest : public TutorialFixture {
protected:
    void Capture(const std::string& name) {
        const std::filesystem::path path =
            engine::ui::testsupport::ScreenPicture::OutputFolder() / (name + ".png");
        picture = engine::ui::testsupport::ScreenPicture::Shoot(path);
    }
    // The brightness of the pixel at a world point.
    float Brightness(float x, float y) const { return Brightness(picture.At(x, y)); }
    static float Brightness(const Color& c) { return c.r + c.g + c.b; }

    engine::ui::testsupport::ScreenPicture picture;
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
