/*
 * Checks that prefixes are added and removed in place, and only where that makes sense, and that
 * newline padding treats a negative count like zero. Each table row runs AddPrefix and
 * RemovePrefix on separate copies of the same text, so neither result can influence the other.
 */
#include "foundation/util/StringUtil.h"

#include <gtest/gtest.h>

namespace kx {
namespace {

struct PrefixCase {
    std::string text;
    std::string prefix;
    std::string added;
    std::string removed;
};

class StringUtilPrefixTest : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(StringUtilPrefixTest, AddsAndRemovesOnlyWhereItShould) {
    const PrefixCase& c = GetParam();
    std::string added = c.text;
    StringUtil::AddPrefix(added, c.prefix);
    EXPECT_EQ(added, c.added);
    std::string removed = c.text;
    StringUtil::RemovePrefix(removed, c.prefix);
    EXPECT_EQ(removed, c.removed);
}

// Empty text stays empty instead of becoming "fb_". "fb" is shorter than the prefix, so it counts
// as unprefixed and grows to "fb_fb".
INSTANTIATE_TEST_SUITE_P(Cases, StringUtilPrefixTest,
                         ::testing::Values(PrefixCase{"user", "", "user", "user"},
                                           PrefixCase{"", "fb_", "", ""},
                                           PrefixCase{"fb_user", "fb_", "fb_user", "user"},
                                           PrefixCase{"fb", "fb_", "fb_fb", "fb"},
                                           PrefixCase{"user", "fb_", "fb_user", "user"}));

TEST(StringUtilTest, PrependNewLines) {
    EXPECT_EQ(StringUtil::PrependNewLines(0, "hi"), "hi");
    EXPECT_EQ(StringUtil::PrependNewLines(-1, "hi"), "hi");
    EXPECT_EQ(StringUtil::PrependNewLines(2, "hi"), "\n\nhi");
}

}  // namespace
}  // namespace kx
