#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/TextureWindow.h"

namespace engine::ui {
namespace {

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x0, expected.x0, 1e-5f);
    EXPECT_NEAR(actual.y0, expected.y0, 1e-5f);
    EXPECT_NEAR(actual.x1, expected.x1, 1e-5f);
    EXPECT_NEAR(actual.y1, expected.y1, 1e-5f);
}

TEST(TextureWindowTest, AWindowIsCutWhereItCrossesTheRectanglesEdgeAndTilesRepeat) {
    const struct {
        Vec2 offset;
        Vec2 scale;
        std::vector<TextureWindowPiece> pieces;
    } kCases[] = {
        // A quarter scrolled: the right three quarters, then the left quarter again.
        {{0.25f, 0}, {1, 1}, {{{0.25f, 0, 1, 1}, {0, 0, 0.75f, 1}}, {{0, 0, 0.25f, 1}, {0.75f, 0, 1, 1}}}},
        // Scrolled backwards by a quarter: the same as three quarters forwards.
        {{-0.25f, 0}, {1, 1}, {{{0.75f, 0, 1, 1}, {0, 0, 0.25f, 1}}, {{0, 0, 0.75f, 1}, {0.25f, 0, 1, 1}}}},
        // Two tiles across, half the height.
        {{0, 0.5f}, {2, 0.5f}, {{{0, 0.5f, 1, 1}, {0, 0, 0.5f, 1}}, {{0, 0.5f, 1, 1}, {0.5f, 0, 1, 1}}}},
        {{0.3f, 0.3f}, {0, 1}, {}},
    };
    for (const auto& row : kCases) {
        const std::vector<TextureWindowPiece> pieces = CutTextureWindow(row.offset, row.scale);
        ASSERT_EQ(pieces.size(), row.pieces.size()) << row.offset.x << " " << row.scale.x;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            ExpectRect(pieces[i].source, row.pieces[i].source);
            ExpectRect(pieces[i].target, row.pieces[i].target);
        }
    }
}

}  // namespace
}  // namespace engine::ui
