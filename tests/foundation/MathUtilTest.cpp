/*
 * Pins down the edge cases of the board index, digit count, weighted pick and curve helpers with
 * small numbers that can be worked out by hand.
 */
#include "foundation/math/MathUtil.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Random.h"

namespace kx {
namespace {

TEST(MathUtilTest, IndexRoundTrip) {
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(MathUtil::FromIndex(MathUtil::ToIndex(x, y, 5), 5), (BoardPoint{x, y}));
        }
    }
    // With width 5, 13 % 5 = 3 and 13 / 5 = 2. For -1 integer division rounds towards zero, which
    // gives column -1 in row 0.
    EXPECT_EQ(MathUtil::FromIndex(13, 5), (BoardPoint{3, 2}));
    EXPECT_EQ(MathUtil::FromIndex(-1, 5), (BoardPoint{-1, 0}));
}

TEST(MathUtilTest, DigitCount) {
    EXPECT_EQ(MathUtil::DigitCount(0), 1);
    EXPECT_EQ(MathUtil::DigitCount(-9), 1);
    EXPECT_EQ(MathUtil::DigitCount(10), 2);
    EXPECT_EQ(MathUtil::DigitCount(-100), 3);
    // The smallest value has no positive counterpart in 64 bits, so negating it before counting
    // would overflow.
    EXPECT_EQ(MathUtil::DigitCount(INT64_MIN), 19);
}

// The running totals are 0, 2, 2, 3, 3. A roll of 2.0 still belongs to index 1, and 3.5 lies past
// the total and lands on the last positive weight, not on index 4.
TEST(MathUtilTest, WeightedPickNeverChoosesAZeroWeight) {
    const std::vector<float> weights = {0.0f, 2.0f, 0.0f, 1.0f, 0.0f};
    EXPECT_EQ(MathUtil::PickWeightedIndex(weights, 0.0f), 1);
    EXPECT_EQ(MathUtil::PickWeightedIndex(weights, 2.0f), 1);
    EXPECT_EQ(MathUtil::PickWeightedIndex(weights, 2.5f), 3);
    EXPECT_EQ(MathUtil::PickWeightedIndex(weights, 3.0f), 3);
    EXPECT_EQ(MathUtil::PickWeightedIndex(weights, 3.5f), 3);
}

TEST(MathUtilTest, WeightedPickEdgeCases) {
    EXPECT_EQ(MathUtil::PickWeightedIndex({}, 0.0f), -1);
    EXPECT_EQ(MathUtil::WeightedRandomIndex({}), -1);
    const std::vector<float> zeros = {0.0f, 0.0f};
    EXPECT_EQ(MathUtil::WeightedRandomIndex(zeros), 0);
    const std::vector<float> first = {1.0f, 0.0f, 0.0f};
    engine::Random::InitState(7);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(MathUtil::WeightedRandomIndex(first), 0);
    }
}

TEST(MathUtilTest, CubicBezierMidpointAndClampedEnds) {
    const engine::Vec3 p0{0, 0, 0}, p1{0, 1, 0}, p2{1, 1, 0}, p3{1, 0, 0};
    const engine::Vec3 mid = MathUtil::CubicBezier(p0, p1, p2, p3, 0.5f);
    // At 0.5 the four points weigh 1/8, 3/8, 3/8 and 1/8, so x = 3/8 + 1/8 and y = 3/8 + 3/8.
    EXPECT_FLOAT_EQ(mid.x, 0.5f);
    EXPECT_FLOAT_EQ(mid.y, 0.75f);
    EXPECT_FLOAT_EQ(mid.z, 0.0f);
    EXPECT_EQ(MathUtil::CubicBezier(p0, p1, p2, p3, -1.0f), p0);
    EXPECT_EQ(MathUtil::CubicBezier(p0, p1, p2, p3, 2.0f), p3);
}

}  // namespace
}  // namespace kx
