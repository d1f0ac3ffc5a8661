/*
 * Runs the path conversion over a table of inputs and expected results, then checks the small text
 * helpers. Each table row becomes a test of its own, with "/proj/" as the project folder.
 */
#include "foundation/resources/ResourcePathUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kx {
namespace {

struct PathCase {
    const char* path;
    const char* expected;
};

class ToResourcesPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(ToResourcesPathTest, Converts) {
    EXPECT_EQ(ResourcePathUtil::ToResourcesPath(GetParam().path, "/proj/"), GetParam().expected);
}

// A path below Resources loses everything up to that folder and its extension:
// "Assets/Resources/Sound/A.ogg" gives "Sound/A". Backslashes count as slashes. Elsewhere the
// extension decides: "Data/A.txt" gains "Assets/" and keeps its ending, while "Data/A" comes back
// unchanged. A leading project folder is cut off before these rules apply.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToResourcesPathTest,
    ::testing::Values(PathCase{"", ""},
                      PathCase{"Exteral Resources/Tag/Binary/TagRoot",
                               "Exteral Resources/Tag/Binary/TagRoot"},
                      PathCase{"Assets/Resources/Sound/A.ogg", "Sound/A"},
                      PathCase{"Assets\\Resources\\Sound\\A.ogg", "Sound/A"},
                      PathCase{"Resources/Sound/A.ogg", "Sound/A"},
                      PathCase{"Data/A.txt", "Assets/Data/A.txt"}, PathCase{"Data/A", "Data/A"},
                      PathCase{"/proj/Assets/Resources/Sound/A.ogg", "Sound/A"},
                      PathCase{"/proj/Assets/Data/A.txt", "Assets/Data/A.txt"},
                      PathCase{"/proj/Assets/Data/A", "Assets/Data/A"},
                      // The extension and folder names go only at the end and the start.
                      PathCase{"Assets/Resources/Sound.ogg/A.ogg", "Sound.ogg/A"},
                      PathCase{"Resources/Pack/Resources/A.txt", "Pack/Resources/A"},
                      PathCase{"Assets/Resources/Assets/Resources/A", "Assets/Resources/A"}));

// An empty text has no first character to look at and must come back empty. The list search
// compares whole items and respects case.
TEST(ResourcePathUtilTest, SmallHelpers) {
    EXPECT_EQ(ResourcePathUtil::TrimLeadingSlash("/a/b"), "a/b");
    EXPECT_EQ(ResourcePathUtil::TrimLeadingSlash(""), "");
    EXPECT_EQ(ResourcePathUtil::TrimLeadingSlash("a"), "a");
    const std::vector<std::string> items = {"Atlas", "Sound"};
    EXPECT_TRUE(ResourcePathUtil::ContainsText(items, "Sound"));
    EXPECT_FALSE(ResourcePathUtil::ContainsText(items, "sound"));
}

}  // namespace
}  // namespace kx
