/*
 * Draws the tutorial overlay over a plain background, saves the screen as a PNG and compares
 * single pixels with the known colours of the placeholder images. Each test builds the screen
 * first, boots, enters the field, steps until the overlay is up and only then captures, because
 * the pixels are read from the last picture taken. One test covers the dimming around a lifted
 * button, the other the operator and its balloon.
 */
#include <gtest/gtest.h>

#include <cmath>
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
    // Replaces the previous picture, so every pixel check after it refers to this moment and not
    // to later updates.
    void Capture(const std::string& name) {
        const std::filesystem::path path =
            engine::ui::testsupport::ScreenPicture::OutputFolder() / (name + ".png");
        picture = engine::ui::testsupport::ScreenPicture::Shoot(path);
    }
    // The brightness of the pixel at a world point.
    float Brightness(float x, float y) const { return Brightness(picture.At(x, y)); }
    // The sum of the three channels, not their average; the tolerances in the tests are on that
    // scale.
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
    // On a nearly black background the comparison with 60 percent of its brightness would show
    // nothing.
    ASSERT_GT(open, 0.1f);
    // The screen reaches 360 to each side and 640 up and down, so all three points lie on the
    // background. The last one is level with the button, 500 left of its centre.
    for (auto [x, y] :
         {std::pair{-300.0f, 560.0f}, std::pair{300.0f, -560.0f}, std::pair{-300.0f, -400.0f}}) {
        EXPECT_LT(Brightness(x, y), open * 0.6f) << "dimmed at " << x << ", " << y;
    }
}

TEST_F(TutorialScreenshotTest, TheOperatorTalksInItsBalloon) {
    engine::Node* background = screen->CreateChild("Background");
    auto* sprite = background->AddComponent<engine::ui::UISprite>();
    sprite->spriteName = "tutorial_test_background";
    sprite->SetDimensions(720, 1280);
    KXTutorialData& row =
        AddTutorial(1, TutorialCompleteSendType::Complete, TutorialStartConditionType::EnterField, 3,
                    {{TutorialActionType::ClickOperator, "Welcome to your town!\nLet us build it."}});
    row.SequenceDataList[0]->OperatorData->AppearType = TutorialOperatorAppearType::Appear;
    Boot();
    EnterField(3);
    // Leaves time for the operator to appear before the picture is taken.
    Step(40);
    Capture("tutorial-operator");

    // This local hides the fixture's member of the same name, hence the this->picture below.
    const engine::Node* picture =
        OverlayPart("Root/Operator/OperatorParent/OperatorTextureRoot/OperatorTexture");
    const engine::Node* balloon = OverlayPart("Root/Operator/OperatorParent/DialogGroup/DialogBG");
    ASSERT_TRUE(picture != nullptr && balloon != nullptr);
    const Color open = PlaceholderImage::ColorOf("tutorial_test_background");
    // Adds up the difference of each channel, so a colour of equal brightness but another hue
    // still counts: 0.04 in all three channels makes 0.12, above the limit.
    const auto differs = [&open](const Color& c) {
        return std::abs(c.r - open.r) + std::abs(c.g - open.g) + std::abs(c.b - open.b) > 0.1f;
    };
    // The sample points are taken from the nodes' positions, so they follow the layout if it
    // moves.
    const engine::Vec3 face = picture->GetTransform().GetPosition();
    const engine::Vec3 box = balloon->GetTransform().GetPosition();
    // Left of each picture's centre glyph, inside its rim.
    EXPECT_TRUE(differs(this->picture.At(face.x - 60, face.y))) << "the operator is drawn";
    EXPECT_TRUE(differs(this->picture.At(box.x - 180, box.y))) << "the balloon is drawn";
}

}  // namespace
}  // namespace kx::testing
