/*
 * Draws the loaded field into a PNG and compares single pixels with the placeholder colours of the
 * sprites expected there. SetUp does the whole run, from seeding the lands to taking the picture,
 * so the test itself only reads. World positions become pixels through the fixture's camera, which
 * ties the picture to the fixture's screen size.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/sdl/PlaceholderImage.h"
#include "foundation/display/UIDisplayUtil.h"
#include "tests/engine/ui/support/ScreenPicture.h"
#include "tests/field/FieldFixture.h"

namespace kx::test {
namespace {

using engine::ui::Color;
using engine::ui::sdl::PlaceholderImage;

// The town map with owned, empty and open lands and buildings of several grades, drawn offscreen by the
// software renderer and read back from the PNG.
class FieldScreenshotTest : public FieldFixture {
protected:
    void SetUp() override {
        FieldFixture::SetUp();
        // Entry n is the grade on land n + 1, and -1 is an owned land without a building, here
        // land 3. Index 7 below is therefore land 8.
        SetLands({0, 4, -1, 9, 19, 2, 2});
        savedUser().LandDataList[7].LandOwnType = static_cast<int32_t>(LandOwnType::Open);
        state().GetLandAt(7)->LandOwnType = LandOwnType::Open;
        EnterField();
        path = engine::ui::testsupport::ScreenPicture::OutputFolder() / "field.png";
        picture = engine::ui::testsupport::ScreenPicture::Shoot(path);
        // A fatal failure in SetUp keeps the test body from running on a missing picture.
        ASSERT_TRUE(picture);
    }
    Color At(engine::ui::Vec2 screen) const {
        return picture.AtPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
    // A point just inside the bottom-left corner of a widget.
    engine::ui::Vec2 InsideCorner(const engine::ui::UIWidget& widget) const {
        // Eight units inwards keep the point off the widget's edge.
        const engine::ui::Rect box = widget.GetWorldCorners();
        return ScreenOf({box.x0 + 8, box.y0 + 8, 0});
    }
    static void ExpectColor(Color actual, Color expected, const std::string& what) {
        // Allows three steps of 255 per channel for rounding; alpha is not compared.
        EXPECT_NEAR(actual.r, expected.r, 3 / 255.0f) << what;
        EXPECT_NEAR(actual.g, expected.g, 3 / 255.0f) << what;
        EXPECT_NEAR(actual.b, expected.b, 3 / 255.0f) << what;
    }

    std::filesystem::path path;
    engine::ui::testsupport::ScreenPicture picture;
};

TEST_F(FieldScreenshotTest, BuildingsShowTheirGradeOnTheirLands) {
    // Land 7 is left out, as it has the same grade as land 6.
    for (int32_t landId : {1, 2, 4, 5, 6}) {
        const engine::ui::UISprite& sprite = *BuildingOn(landId).m_Picture.sprite;
        ExpectColor(At(InsideCorner(sprite)), PlaceholderImage::ColorOf(sprite.spriteName),
                    "building on land " + std::to_string(landId));
    }
    // If all grades shared one colour, the loop above would pass with the wrong building drawn.
    EXPECT_NE(PlaceholderImage::ColorOf(BuildingOn(1).m_Picture.sprite->spriteName),
              PlaceholderImage::ColorOf(BuildingOn(2).m_Picture.sprite->spriteName))
        << "different grades read apart";
    // Grade 19 reads as level 20.
    EXPECT_EQ(BuildingOn(5).m_Picture.level->GetText(), "20");

    const engine::ui::UISprite& ownedMark = *Cell(3).m_DontBuyGroup->GetComponent<engine::ui::UISprite>();
    ExpectColor(At(InsideCorner(ownedMark)), PlaceholderImage::ColorOf("Field_LandOwned"),
                "the owned mark of an empty land");
    const engine::ui::UISprite& openLand = *Cell(8).m_LandSprite;
    ExpectColor(At(InsideCorner(openLand)), PlaceholderImage::ColorOf("Field_Land"),
                "ground of the open land");
    EXPECT_FALSE(Cell(9).GetActive()) << "a land that is not open yet is not drawn";
    // Compared with another spot of the same picture, so no ground colour is fixed here.
    ExpectColor(At(ScreenOf(Cell(9).GetTransform().GetPosition())), At({360, 900}),
                "only ground where it would be");
}

}  // namespace
}  // namespace kx::test
