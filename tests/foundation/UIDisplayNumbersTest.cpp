/*
 * Checks how amounts, durations and percentages are turned into short display text, and how a
 * total is split into pieces. The format suites share one row type, but each has its own fixture
 * class, because gtest ties a table of cases to a fixture and the rows of one formatter would fail
 * in another.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/display/UIDisplayUtil.h"

namespace kx {
namespace {

struct TextCase {
    int64_t value;
    const char* text;
};

class FormatNumberTest : public ::testing::TestWithParam<TextCase> {};
TEST_P(FormatNumberTest, Reads) {
    EXPECT_EQ(UIDisplayUtil::FormatNumber(GetParam().value), GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(Cases, FormatNumberTest,
                         ::testing::Values(TextCase{0, "0"}, TextCase{-5, "0"}, TextCase{999, "999"},
                                           TextCase{1000, "1,000"}, TextCase{1234567, "1,234,567"}));

class FormatBigNumberTest : public ::testing::TestWithParam<TextCase> {};
TEST_P(FormatBigNumberTest, Reads) {
    EXPECT_EQ(UIDisplayUtil::FormatBigNumber(GetParam().value), GetParam().text);
}
// The unit changes only when a number would need six digits: 99,999 is written out and 100,000
// becomes 100K. The rest is cut, not rounded, so 99,999,999 reads 99,999K and not 100,000K.
INSTANTIATE_TEST_SUITE_P(Cases, FormatBigNumberTest,
                         ::testing::Values(TextCase{0, "0"}, TextCase{-1, "0"}, TextCase{99999, "99,999"},
                                           TextCase{100000, "100K"}, TextCase{123456, "123K"},
                                           TextCase{99999999, "99,999K"}, TextCase{1500000000, "1,500M"},
                                           TextCase{99999999999, "99,999M"}, TextCase{100000000000, "100B"}));

class FormatDurationTest : public ::testing::TestWithParam<TextCase> {};
TEST_P(FormatDurationTest, Reads) {
    EXPECT_EQ(UIDisplayUtil::FormatDuration(GetParam().value), GetParam().text);
}
// Below one hour the text is minutes and seconds, so 309 = 5 * 60 + 9 reads 05:09. From 3600 on
// only whole hours remain: 3 h 59 min reads 3h. Negative durations count as zero.
INSTANTIATE_TEST_SUITE_P(Cases, FormatDurationTest,
                         ::testing::Values(TextCase{0, "00:00"}, TextCase{59, "00:59"},
                                           TextCase{309, "05:09"}, TextCase{3599, "59:59"},
                                           TextCase{3600, "1h"}, TextCase{3 * 3600 + 59 * 60, "3h"},
                                           // Whole days stay in the hours.
                                           TextCase{86400, "24h"}, TextCase{90000, "25h"},
                                           TextCase{-30, "00:00"}));

TEST(FormatPercentPlusTest, GroupsWithSignAndPercent) {
    EXPECT_EQ(UIDisplayUtil::FormatPercentPlus(1200), "+1,200%");
    EXPECT_EQ(UIDisplayUtil::FormatPercentPlus(0), "+0%");
}

struct SplitCase {
    int total, perStep, minSteps, maxSteps;
    std::vector<int> pieces;
};

class SplitAmountTest : public ::testing::TestWithParam<SplitCase> {};
TEST_P(SplitAmountTest, Splits) {
    const SplitCase& c = GetParam();
    EXPECT_EQ(UIDisplayUtil::SplitAmount(c.total, c.perStep, c.minSteps, c.maxSteps), c.pieces);
}
// In each row the pieces add up to the total, with the remainder in the last one: 10 in steps of 3
// gives 3, 3, 3, 1. minSteps is no guaranteed length, since 7 with a minimum of 10 yields six
// pieces ending in 2. A total of zero yields no pieces.
INSTANTIATE_TEST_SUITE_P(Cases, SplitAmountTest,
                         ::testing::Values(SplitCase{10, 3, 1, 10, {3, 3, 3, 1}},
                                           SplitCase{7, 1, 10, 10, {1, 1, 1, 1, 1, 2}},
                                           SplitCase{0, 1, 1, 10, {}}, SplitCase{5, 100, 0, 10, {5}},
                                           // A step size of zero must not divide by zero.
                                           SplitCase{4, 0, 1, 2, {2, 2}}));

}  // namespace
}  // namespace kx
