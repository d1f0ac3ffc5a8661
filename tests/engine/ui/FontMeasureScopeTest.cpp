// A headless run that ends in a picture measures its text with the fonts the picture prints, for as long
// as the scope lives, and with the estimate again afterwards.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/TextMeasure.h"
#include "engine/ui/sdl/FontMeasureScope.h"
#include "engine/ui/sdl/RenderToPng.h"
#include "engine/ui/sdl/SdlFonts.h"

namespace engine::ui::testing {
namespace {

TEST(FontMeasureScopeTest, TextIsMeasuredInTheRealFontWhileTheScopeLives) {
    const std::string text = "Every cleared stage helps";
    const float estimate = TextMeasure::Estimate(text, 30);
    float printed = 0;
    {
        sdl::SdlFonts fonts;
        printed = fonts.Measure(text, "", 30);
        ASSERT_NE(printed, estimate) << "the font and the estimate agree: no difference to see";
        const sdl::FontMeasureScope scope;
        EXPECT_FLOAT_EQ(TextMeasure::Width(text, "", 30), printed);
    }
    EXPECT_FLOAT_EQ(TextMeasure::Width(text, "", 30), estimate) << "the estimate is back";
}

// A picture taken inside the scope draws with a renderer of its own; the scope's measure outlives it.
TEST(FontMeasureScopeTest, APictureTakenInsideTheScopeLeavesTheRealFontMeasure) {
    const std::string text = "言語を変更しますか？";
    sdl::SdlFonts fonts;
    const float printed = fonts.Measure(text, "", 30);
    ASSERT_NE(printed, TextMeasure::Estimate(text, 30));
    const sdl::FontMeasureScope scope;
    std::string error;
    ASSERT_TRUE(sdl::RenderToPng((::testing::TempDir() + "font-measure-scope.png"), 72, 128, &error))
        << error;
    EXPECT_FLOAT_EQ(TextMeasure::Width(text, "", 30), printed);
}

}  // namespace
}  // namespace engine::ui::testing
