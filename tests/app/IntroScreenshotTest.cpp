#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/loading/KXUILoading.h"
#include "engine/Node.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/sdl/RenderToPng.h"
#include "popups/core/helper/PopupHelper.h"
#include "tests/app/support/GameHarness.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

struct Rgb {
    int r, g, b;
};

// The current UI drawn offscreen by the software renderer, read back at one screen point.
Rgb PixelOfScreenshot(const std::filesystem::path& path, engine::ui::Vec2 at) {
    std::string error;
    EXPECT_TRUE(engine::ui::sdl::RenderToPng(path.string(), 720, 1280, &error)) << error;
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    EXPECT_NE(loaded, nullptr) << IMG_GetError();
    if (loaded == nullptr) {
        return {};
    }
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    const auto* row = static_cast<const Uint8*>(picture->pixels) + static_cast<int>(at.y) * picture->pitch;
    const Uint8* pixel = row + static_cast<int>(at.x) * 4;
    const Rgb rgb{pixel[0], pixel[1], pixel[2]};
    SDL_FreeSurface(picture);
    return rgb;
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

}  // namespace
}  // namespace kx
