/*
 * Draws sprites and a texture that know their picture by name alone, then reads pixels from a
 * rendered screen and the warnings that were logged. The fixture writes a small PNG, makes its
 * folder a resource root and publishes an atlas over it. All of this registers in state shared by
 * the whole program, so TearDown has to undo it.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/SpritePictures.h"
#include "engine/ui/UITexture.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/engine/ui/support/ScreenPicture.h"
#include "tests/support/TempFolder.h"

namespace engine::ui::testing {
namespace {

// A published atlas with one red picture; sprites and textures find it by name alone, and a name with
// no picture at all is drawn as a placeholder and reported once.
class PicturesByNameTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        savedRoots = Resources::GetRoots();
        SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(red, nullptr, SDL_MapRGBA(red->format, 255, 0, 0, 255));
        // The PNG has the same 8 by 8 size as the atlas entry below, so the sprite covers the
        // whole picture.
        ASSERT_EQ(IMG_SavePNG(red, (folder.Path() / "named.png").string().c_str()), 0);
        SDL_FreeSurface(red);
        Resources::AddRoot(folder.Path());
        auto atlas = std::make_shared<UIAtlas>();
        atlas->SetTexturePath("named.png");
        atlas->AddSprite({"red_square", 0, 0, 8, 8});
        SpritePictures::Add(atlas);
        Log::SetSink([this](LogLevel level, std::string_view message) {
            if (level == LogLevel::Warning) {
                warnings.emplace_back(message);
            }
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so it has to go before the fixture does.
        Log::SetSink({});
        SpritePictures::Clear();
        Resources::SetRoots(savedRoots);
    }

    kx::testsupport::TempFolder folder;
    std::vector<std::filesystem::path> savedRoots;
    std::vector<std::string> warnings;
};

TEST_F(PicturesByNameTest, PublishedPicturesAreDrawnAndAMissingOneIsReportedOnce) {
    AddPanel("Panel", 0);
    AddSprite(*root, "red_square", 1, {-200, 0, 0});
    AddSprite(*root, "unknown_one", 1, {0, 0, 0});
    // A second sprite with the same unknown name: two uses, but one warning is expected.
    AddSprite(*root, "unknown_one", 1, {200, 0, 0});
    AddSprite(*root, "", 1, {0, 300, 0});
    Node* textureNode = root->CreateChild("Texture");
    textureNode->GetTransform().SetLocalPosition({0, -300, 0});
    auto* texture = textureNode->AddComponent<UITexture>();
    texture->texturePath = "red_square";
    texture->SetDimensions(100, 100);
    texture->SetDepth(1);
    Step();

    const auto picture = testsupport::ScreenPicture::Shoot(folder.Path() / "shot.png");
    ASSERT_TRUE(picture);
    // Both points are the centres of their widgets, well away from the edges.
    for (auto [x, y, what] : {std::tuple{-200.0f, 0.0f, "sprite"}, {0.0f, -300.0f, "texture"}}) {
        const Color c = picture.At(x, y);
        EXPECT_GT(c.r, 0.95f) << what;
        EXPECT_LT(c.g + c.b, 0.05f) << what;
    }
    // Comparing the whole list also proves that the published name caused no warning.
    EXPECT_EQ(warnings, std::vector<std::string>{"no picture for \"unknown_one\""});
}

}  // namespace
}  // namespace engine::ui::testing
