#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <tuple>

#include "app/loading/KXUILoading.h"
#include "engine/Node.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "popups/core/helper/PopupHelper.h"
#include "tests/app/support/GameHarness.h"
#include "tests/engine/ui/support/GlyphCheck.h"
#include "tests/engine/ui/support/ScreenPicture.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

struct Rgb {
    int r, g, b;
};

// The current UI drawn offscreen by the software renderer, read back at one screen point.
Rgb PixelOfScreenshot(const std::filesystem::path& path, engine::ui::Vec2 at) {
    const engine::ui::testsupport::ScreenPicture picture =
        engine::ui::testsupport::ScreenPicture::Shoot(path);
    if (!picture) {
        return {};
    }
    const engine::ui::Color c = picture.AtPixel(static_cast<int>(at.x), static_cast<int>(at.y));
    return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
            static_cast<int>(std::lround(c.b * 255))};
}

// The intro asks its questions over the loading screen: where the consent popup stands, the picture is
// the same with the loading screen up as without it.
TEST(IntroScreenshotTest, TheConsentPopupIsDrawnOverTheLoadingScreen) {
    kx::testsupport::TempFolder folder;
    testing::FakeDeviceLocale inGermany;
    inGermany.telephoneRegion = inGermany.deviceRegion = "DE";
    inGermany.languageCode = "en";
    inGermany.languageId = "en_gb";
    testing::GameHarness game(folder.Path(), inGermany);
    game.Boot();
    ASSERT_TRUE(game.StepUntil([] { return PopupHelper::IsPopupShown(PopupKind::GDPR); }, 600));
    game.Step(60);
    ASSERT_TRUE(KXUILoading::Get()->IsActive());

    engine::Node* panelNode = game.Find("UI Root/PopupParent/UIPopup_EUGDPR/Window/Panel");
    ASSERT_NE(panelNode, nullptr);
    const engine::ui::Rect box = panelNode->GetComponent<engine::ui::UISprite>()->GetWorldCorners();
    const engine::ui::Vec2 inside = engine::ui::UICamera::GetMain()->WorldToScreen({box.x0 + 8, box.y0 + 8});

    const Rgb covered = PixelOfScreenshot(folder.Path() / "intro-consent.png", inside);
    KXUILoading::Get()->SetActive(false);
    const Rgb alone = PixelOfScreenshot(folder.Path() / "intro-consent-alone.png", inside);
    EXPECT_GT(alone.r + alone.g + alone.b, 60);  // the panel, not the black cover
    EXPECT_EQ(covered.r, alone.r);
    EXPECT_EQ(covered.g, alone.g);
    EXPECT_EQ(covered.b, alone.b);
}

// A new player in Korea reads the terms of service and the collection of personal information, in Korean
// and in English, before ticking them.
TEST(IntroScreenshotTest, TheTermsPopupShowsTheTermsTexts) {
    kx::testsupport::TempFolder folder;
    testing::GameHarness game(folder.Path());
    game.DrawFrames();
    game.Boot();
    ASSERT_TRUE(game.StepUntil([] { return PopupHelper::IsPopupShown(PopupKind::Terms); }, 600));
    game.Step(60);
    const std::string window = "UI Root/PopupParent/UIPopup_Terms/Window/";
    const auto text = [&](const std::string& part) {
        const engine::Node* node = game.Find(window + part);
        return node != nullptr ? node->GetComponent<engine::ui::UILabel>()->GetText() : std::string();
    };
    for (const auto& [part, korean, english] :
         {std::tuple{"TermsText", "서비스 이용약관", "Terms of service"},
          std::tuple{"InfoCollectText", "개인정보 수집", "Personal information"}}) {
        const std::string shown = text(part);
        EXPECT_NE(shown.find(korean), std::string::npos) << part << ": " << shown;
        EXPECT_NE(shown.find(english), std::string::npos) << part << ": " << shown;
    }
    EXPECT_EQ(text("Title"), "약관 동의");
    EXPECT_EQ(text("TermsTickCaption"), "동의합니다");
    auto* title = game.Find(window + "Title")->GetComponent<engine::ui::UILabel>();
    engine::ui::testsupport::glyphs::ExpectGlyphsDrawn(*title, "intro-terms", [&game] { game.Step(); });
}

}  // namespace
}  // namespace kx
