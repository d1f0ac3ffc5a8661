// The pause window's music and sound toggles, drawn with the generated pictures in the window and on the
// phone: the note and the speaker at their left ends keep the shape they are painted with, instead of being
// pulled tall where the pill is stretched to the button's height.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "foundation/sound/KXSoundManager.h"
#include "ingameui/popups/IngamePopupRequests.h"
#include "ingameui/popups/services/ISoundOptionAccess.h"
#include "popups/core/helper/PopupHelper.h"
#include "tests/engine/ui/support/ScreenPicture.h"
#include "tests/ingameui/popups/IngamePopupFixture.h"
#include "tests/support/TempFolder.h"
#include "uikit/art/PictureCatalog.h"
#include "uikit/art/PicturePainter.h"
#include "uikit/art/ScreenArt.h"

namespace kx::testing {
namespace {

using engine::ui::Color;
using engine::ui::testsupport::ScreenPicture;

class QuietSoundOption final : public ISoundOptionAccess {
public:
    SoundOption GetSoundOption() const override { return {}; }
    void SetSoundOption(const SoundOption&) override {}
};

struct Screen {
    int width, height;
};

// The symbol's dark outline inside the left end of a pill, as a box; its width over its height.
struct Extent {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    void Add(int x, int y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    bool Empty() const { return x1 < x0; }
    float Aspect() const { return static_cast<float>(x1 - x0 + 1) / static_cast<float>(y1 - y0 + 1); }
};

bool Dark(Color c) {
    return c.a > 0.5f && c.r < 0.3f && c.g < 0.3f && c.b < 0.3f;
}

// Over the left two fifths of the box, clear of its rim.
template <typename PixelAt>
Extent SymbolIn(float left, float top, float width, float height, PixelAt pixelAt) {
    Extent extent;
    for (int y = static_cast<int>(top + height * 0.1f); y < static_cast<int>(top + height * 0.9f); ++y) {
        for (int x = static_cast<int>(left + width * 0.04f); x < static_cast<int>(left + width * 0.4f); ++x) {
            if (Dark(pixelAt(x, y))) {
                extent.Add(x, y);
            }
        }
    }
    return extent;
}

class PauseTogglePictureTest : public IngamePopupFixture, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        IngamePopupFixture::SetUp();
        SingletonHelper<KXSoundManager>::CreateComponent("SoundManager", true);
        SingletonHelper<ISoundOptionAccess>::SetInstance(&options);
        art::ScreenArt::Install();
        std::string error;
        ASSERT_TRUE(art::ScreenArt::DrawPictures(folder.Path(), &error)) << error;
    }
    void TearDown() override {
        SingletonHelper<ISoundOptionAccess>::SetInstance(nullptr);
        SingletonHelper<KXSoundManager>::Destroy();
        IngamePopupFixture::TearDown();
    }

    QuietSoundOption options;
    kx::testsupport::TempFolder folder;
};

TEST_P(PauseTogglePictureTest, TheTogglesSymbolsKeepTheShapeTheyArePaintedWith) {
    ASSERT_TRUE(IngamePopupRequests::OpenPause({}, {}));
    Settle();
    // Only the symbols are measured: the captions (ids without a text table here) are left out.
    for (const char* name : {"Bgm", "Sfx"}) {
        engine::Node* caption = Find(manager->GetPopup(PopupKind::IngamePause),
                                     std::string("Window/Buttons/") + name + "/Caption");
        ASSERT_NE(caption, nullptr) << name;
        caption->SetActive(false);
    }
    const Screen screen = GetParam();
    const auto picture = ScreenPicture::Shoot(
        ScreenPicture::OutputFolder() / ("pause-toggles-" + std::to_string(screen.width) + ".png"),
        screen.width, screen.height);
    ASSERT_TRUE(picture);
    const float pixelsPerUnit = static_cast<float>(screen.height) / 1280.0f;

    for (const char* name : {"Bgm", "Sfx"}) {
        engine::Node* node = Button(PopupKind::IngamePause, name);
        ASSERT_NE(node, nullptr) << name;
        const auto* sprite = node->GetComponent<engine::ui::UISprite>();
        const art::PictureRecipe* recipe = art::PictureCatalog::Find(sprite->spriteName);
        ASSERT_NE(recipe, nullptr) << sprite->spriteName;
        const Extent painted =
            SymbolIn(0, 0, static_cast<float>(recipe->width), static_cast<float>(recipe->height),
                     [recipe](int x, int y) { return art::PicturePainter::PixelOf(*recipe, x, y); });

        const engine::ui::Rect box = sprite->GetWorldCorners();
        const Extent drawn = SymbolIn(screen.width * 0.5f + box.x0 * pixelsPerUnit,
                                      screen.height * 0.5f - box.y1 * pixelsPerUnit,
                                      box.Width() * pixelsPerUnit, box.Height() * pixelsPerUnit,
                                      [&picture](int x, int y) { return picture.AtPixel(x, y); });
        ASSERT_FALSE(painted.Empty()) << sprite->spriteName;
        ASSERT_FALSE(drawn.Empty()) << sprite->spriteName << " shows no symbol";
        EXPECT_NEAR(drawn.Aspect() / painted.Aspect(), 1.0f, 0.2f)
            << sprite->spriteName << ": painted " << painted.Aspect() << " wide per high, drawn "
            << drawn.Aspect();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, PauseTogglePictureTest,
                         ::testing::Values(Screen{360, 640}, Screen{720, 1280}), [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace kx::testing
