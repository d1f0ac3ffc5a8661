#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/ui/sdl/PlaceholderImage.h"
#include "popups/core/consent/KXPopup_Terms.h"
#include "popups/core/helper/PopupHelper.h"
#include "popups/core/templates/CaptionTexts.h"
#include "popups/core/templates/PopupLayout.h"
#include "tests/engine/ui/support/ScreenPicture.h"
#include "tests/popups/core/PopupFixture.h"

namespace kx::testing {
namespace {

using engine::ui::Color;
using engine::ui::Rect;
using engine::ui::sdl::PlaceholderImage;

// The popups drawn offscreen by the software renderer at the design size and read back from the PNG.
class PopupScreenshotTest : public PopupFixture {
protected:
    void Capture(const std::string& name) {
        const std::filesystem::path path =
            engine::ui::testsupport::ScreenPicture::OutputFolder() / (name + ".png");
        picture = engine::ui::testsupport::ScreenPicture::Shoot(path);
    }

    // The pixel at a world point (one UI unit per pixel, origin at the centre).
    Color At(float x, float y) const { return picture.At(x, y); }
    // A point inside the rectangle clear of its placeholder's rim and centre glyph.
    static engine::ui::Vec2 Inside(const Rect& box) { return {box.x0 + box.Width() * 0.12f, box.Center().y}; }
    void ExpectSprite(const Rect& box, const std::string& spriteName, const char* what) const {
        const engine::ui::Vec2 point = Inside(box);
        const Color actual = At(point.x, point.y);
        const Color expected = PlaceholderImage::ColorOf(spriteName);
        EXPECT_NEAR(actual.r, expected.r, 3 / 255.0f) << what;
        EXPECT_NEAR(actual.g, expected.g, 3 / 255.0f) << what;
        EXPECT_NEAR(actual.b, expected.b, 3 / 255.0f) << what;
    }
    void ExpectDimmed(float x, float y) const {
        const Color c = At(x, y);
        EXPECT_LT(c.r + c.g + c.b, 0.6f) << "the screen around the popup is dimmed";
    }

    engine::ui::testsupport::ScreenPicture picture;
};

TEST_F(PopupScreenshotTest, TheMessageBoxShowsItsPanelAndBothButtons) {
    // Captions as short as the game's, clear of the points the sprites are read at.
    texts.overrides[CaptionTexts::kYes] = "Yes";
    texts.overrides[CaptionTexts::kNo] = "No";
    PopupHelper::ShowCommonPopup("Title", "Message", PopupButtonType::YesNo, nullptr, nullptr);
    Settle();
    Capture("popup-message-box");
    ExpectDimmed(-340, 600);
    ExpectSprite({PopupLayout::kDialogPanel.x0, 60, PopupLayout::kDialogPanel.x1, 100}, "popup_panel",
                 "panel");
    ExpectSprite(PopupLayout::kLeftButton, "btn_yes", "yes button");
    ExpectSprite(PopupLayout::kRightButton, "btn_no", "no button");
}

TEST_F(PopupScreenshotTest, TheTermsPopupShowsItsPanelAndItsTwoTickBoxes) {
    PopupHelper::OpenPopup(std::make_shared<KXPopup_Terms::TermsData>());
    Settle();
    Capture("popup-terms");
    ExpectDimmed(-350, 600);
    ExpectSprite({PopupLayout::kTermsPanel.x0, -40, PopupLayout::kTermsPanel.x1, 0}, "popup_panel", "panel");
    ExpectSprite(PopupLayout::kTermsTick, "chk_box", "terms tick box");
    ExpectSprite(PopupLayout::kInfoCollectTick, "chk_box", "information tick box");
}

}  // namespace
}  // namespace kx::testing
