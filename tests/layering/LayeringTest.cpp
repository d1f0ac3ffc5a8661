/*
 * Tests the layer lookup and the include check on a small made-up order, then applies the check to
 * the real source tree. The small tests call IndexOf and CheckFile with paths and texts in memory;
 * the last one reads files through CheckTree, with its root and order taken from macros.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/layering/IncludeLayerCheck.h"

namespace kx::test {
namespace {

// Nested folders stand on both sides of their parents: engine/ui (1) comes after engine (0), while
// board/kinds (2) comes before foundation (3) and board (4). The tests below count on these
// positions.
LayerOrder SmallOrder() {
    return LayerOrder(
        {"engine", "engine/ui", "board/kinds", "foundation", "board", "app/core", "app", "main"});
}

TEST(LayerOrderTest, APathBelongsToTheLongestLayerThatHoldsIt) {
    const LayerOrder order = SmallOrder();
    // engineering/x.h begins with the letters of engine but not with engine/, and engine alone
    // names nothing inside the layer, so both expect none.
    const struct {
        const char* path;
        std::optional<size_t> layer;
    } cases[] = {
        {"engine/Node.h", 0},
        {"engine/ui/UIWidget.h", 1},
        {"board/kinds/BlockType.h", 2},
        {"board/BoardModel.h", 4},
        {"app/core/X.h", 5},
        {"app/boot/Boot.h", 6},
        {"engineering/x.h", {}},
        {"engine", {}},
        {"Local.h", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(order.IndexOf(c.path), c.layer) << c.path;
    }
}

TEST(IncludeLayerCheckTest, JudgesEachIncludeByTheLayerOfItsFile) {
    const IncludeLayerCheck check(SmallOrder());
    // Equal positions are allowed and higher ones are not. board/kinds/BlockType.h has limit 2, so
    // foundation (3) and board (4) are refused, while tests/board/ModelTest.cpp has limit 4 and
    // may use the helpers of tests/engine (0) but not those of tests/app (6).
    const struct {
        const char* file;
        const char* include;
        bool allowed;
    } cases[] = {
        {"engine/Node.cpp", "engine/Node.h", true},
        {"engine/Node.cpp", "engine/ui/UIWidget.h", false},
        {"engine/ui/UIWidget.cpp", "engine/Node.h", true},
        {"board/BoardModel.h", "board/kinds/BlockType.h", true},
        {"board/kinds/BlockType.h", "board/BoardModel.h", false},
        {"board/kinds/BlockType.h", "foundation/Text.h", false},
        {"app/core/Scene.h", "app/Boot.h", false},
        {"app/Boot.h", "app/core/Scene.h", true},
        {"foundation/Text.cpp", "Text.h", true},
        {"foundation/Text.cpp", "generated/Version.h", true},
        {"foundation/Text.cpp", "tests/support/Fake.h", false},
        {"tests/board/ModelTest.cpp", "board/BoardModel.h", true},
        {"tests/board/ModelTest.cpp", "app/Boot.h", false},
        {"tests/board/ModelTest.cpp", "tests/support/Fake.h", true},
        {"tests/board/ModelTest.cpp", "tests/board/Fixture.h", true},
        {"tests/board/ModelTest.cpp", "tests/engine/Fixture.h", true},
        {"tests/board/ModelTest.cpp", "tests/app/Fixture.h", false},
        {"tests/engine/ui/WidgetTest.cpp", "engine/ui/UIWidget.h", true},
        {"tests/engine/NodeTest.cpp", "engine/ui/UIWidget.h", false},
        {"main/main.cpp", "app/Boot.h", true},
    };
    for (const auto& c : cases) {
        const std::string contents =
            std::string("// a file\n#include <vector>\n#include \"") + c.include + "\"\n";
        const std::vector<LayerViolation> found = check.CheckFile(c.file, contents);
        EXPECT_EQ(found.empty(), c.allowed) << c.file << " -> " << c.include;
        if (!found.empty()) {
            EXPECT_EQ(found[0].Line, 3) << c.file;
            EXPECT_EQ(found[0].Include, c.include);
        }
    }
}

TEST(IncludeLayerCheckTest, NamesFileLineAndIncludeAndReadsSpacedDirectives) {
    const IncludeLayerCheck check(SmallOrder());
    const std::vector<LayerViolation> found = check.CheckFile(
        "engine/Node.cpp", "#include \"engine/Node.h\"\n\n  #  include   \"main/App.h\"  // late\n");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].Text(),
              "engine/Node.cpp:3: #include \"main/App.h\": the later layer main (this file is in engine)");
}

// The real tree: every library and test folder keeps to the order of the top CMakeLists.txt.
TEST(LayeringTest, EveryQuotedIncludeKeepsToTheLayerOrder) {
    const IncludeLayerCheck check(LayerOrder::FromText(KX_LAYER_ORDER));
    const std::vector<LayerViolation> found = check.CheckTree(KX_SOURCE_ROOT);
    std::string report;
    for (const LayerViolation& violation : found) {
        report += violation.Text() + "\n";
    }
    EXPECT_TRUE(found.empty()) << found.size() << " includes break the layer order:\n" << report;
}

}  // namespace
}  // namespace kx::test
