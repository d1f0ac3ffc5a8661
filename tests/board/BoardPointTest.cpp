/*
 * Checks the arithmetic of board points and the side by which one cell is entered from another. On
 * the board y grows downwards, which decides what Top and Bottom mean in the expected values.
 */
#include <gtest/gtest.h>

#include "board/BoardSides.h"
#include "board/kinds/BoardPoint.h"

namespace kx {
namespace {

struct RotateCase {
    BoardPoint point;
    float degrees;
    BoardPoint expected;
};

TEST(BoardPoint, RotateRoundsToTheNearestCell) {
    // A turn by 90 degrees takes (x, y) to (y, -x), so (2, 3) becomes (3, -2). At 45 degrees (1,
    // 1) lands on about (1.41, 0) and is rounded to (1, 0).
    const RotateCase cases[] = {
        {{1, 0}, 90, {0, -1}}, {{0, 1}, 90, {1, 0}},  {{2, -1}, 180, {-2, 1}}, {{3, 7}, 0, {3, 7}},
        {{1, 1}, 45, {1, 0}},  {{1, 0}, 270, {0, 1}}, {{2, 3}, 90, {3, -2}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BoardPoint::Rotate(c.point, c.degrees), c.expected)
            << c.point.ToString() << " by " << c.degrees;
    }
}

TEST(BoardPoint, DistanceOfAPointToItselfIsOne) {
    // Zero is replaced by 1, so a point and its direct neighbour give the same distance.
    EXPECT_EQ(BoardPoint::Distance({3, 3}, {3, 3}), 1.0f);
    EXPECT_EQ(BoardPoint::Distance({0, 0}, {3, 4}), 5.0f);
    EXPECT_EQ(BoardPoint::Distance({0, 0}, {0, 1}), 1.0f);
}

TEST(BoardPoint, ArithmeticAndText) {
    EXPECT_EQ(BoardPoint::Add({1, 2}, {3, -4}), BoardPoint(4, -2));
    EXPECT_EQ(BoardPoint::Subtract({1, 2}, {3, -4}), BoardPoint(-2, 6));
    EXPECT_EQ(BoardPoint::Negate({1, -2}), BoardPoint(-1, 2));
    EXPECT_EQ(BoardPoint(5, -1).ToString(), "X : 5, Y : -1");
    EXPECT_EQ(BoardPoint(2, 3).ToVector(), BoardVector(2.0f, 3.0f));
    EXPECT_EQ(BoardVector(1.5f, 2.0f).ToString(), "X : 1.5, Y : 2");
    EXPECT_EQ(BoardPoint::None(), BoardPoint(-1, -1));
}

TEST(BoardSides, EntryAndFarSides) {
    // The first point is where the move starts: going from x = 2 to x = 1 enters the cell by its
    // right side.
    EXPECT_EQ(EntrySide({2, 0}, {1, 0}), FulldownDirType::Right);
    EXPECT_EQ(EntrySide({1, 0}, {2, 0}), FulldownDirType::Left);
    EXPECT_EQ(EntrySide({0, 2}, {0, 1}), FulldownDirType::Bottom);
    EXPECT_EQ(EntrySide({0, 1}, {0, 2}), FulldownDirType::Top);
    EXPECT_EQ(FarSide({0, 1}, {0, 2}), MovingWalkFarType::Top);
    EXPECT_EQ(FarSide({0, 2}, {0, 1}), MovingWalkFarType::Bottom);
    EXPECT_EQ(FarSide({1, 1}, {1, 1}), MovingWalkFarType::None);
}

}  // namespace
}  // namespace kx
