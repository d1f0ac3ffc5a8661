/*
 * Pins down the match shapes at three depths: their pattern tables, the bit keys of a match
 * window, and their answers on small painted boards. Shapes come from the factory; the table tests
 * read them unbound, while the board tests first bind them to the fixture's board through Init. On
 * a board, SwapTest is given the anchor the block moves onto, then the place it comes from, and
 * appends groups whose Offsets point at entries of the shape's own pattern list. Several tests
 * therefore name a pattern by its index, which ties them to the order checked in the table test.
 */
#include <gtest/gtest.h>

#include <span>
#include <sstream>

#include "BoardBuilder.h"
#include "board/MatchShapeFactory.h"
#include "board/MatchShapeResult.h"

namespace kx {
namespace {

// Patterns written as "(x,y) (x,y) / (x,y) ...", a slash between patterns.
std::vector<MatchPattern> Parse(const std::string& text) {
    // Starts with one empty pattern so that back() is valid before any slash is read: "(1,0) /
    // (-1,0)" gives two patterns of one offset each.
    std::vector<MatchPattern> patterns(1);
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        if (token == "/") {
            patterns.emplace_back();
            continue;
        }
        int x = 0, y = 0;
        // The stream splits at white space, so a point must be written without a space inside it;
        // a token that does not parse stays (0,0).
        std::sscanf(token.c_str(), "(%d,%d)", &x, &y);
        patterns.back().push_back({x, y});
    }
    return patterns;
}

struct PatternCase {
    MatchShapeType kind;
    const char* patterns;
};

// Compares whole lists, so a pattern that moves to another index fails even when the set of
// patterns is unchanged. A new shape kind needs its own row here, since the loop covers only the
// listed kinds.
TEST(MatchShape, PatternTablesInOrder) {
    const PatternCase cases[] = {
        {MatchShapeType::Line2, "(1,0) / (-1,0) / (0,-1) / (0,1)"},
        {MatchShapeType::Line3,
         "(1,0) (2,0) / (0,-1) (0,-2) / (-1,0) (-2,0) / (0,1) (0,2) / (1,0) (-1,0) / (0,1) (0,-1)"},
        {MatchShapeType::Line4,
         "(1,0) (2,0) (3,0) / (-1,0) (1,0) (2,0) / (0,-1) (0,-2) (0,-3) / (-1,0) (-2,0) (-3,0) / (0,1) (0,2) "
         "(0,3) / "
         "(0,1) (0,-1) (0,-2) / (1,0) (-1,0) (-2,0) / (0,-1) (0,1) (0,2)"},
        {MatchShapeType::Line5,
         "(1,0) (2,0) (3,0) (4,0) / (-1,0) (1,0) (2,0) (3,0) / (0,-1) (0,-2) (0,-3) (0,-4) / "
         "(-1,0) (-2,0) (-3,0) (-4,0) / (0,1) (0,2) (0,3) (0,4) / (0,1) (0,-1) (0,-2) (0,-3) / "
         "(1,0) (-1,0) (-2,0) (-3,0) / (0,-1) (0,1) (0,2) (0,3) / (-1,0) (-2,0) (1,0) (2,0) / "
         "(0,-1) (0,-2) (0,1) (0,2)"},
        {MatchShapeType::Cross5,
         "(1,0) (2,0) (1,-1) (1,1) / (0,-1) (0,-2) (-1,-1) (1,-1) / (-1,0) (-2,0) (-1,1) (-1,-1) / "
         "(0,1) (0,2) (1,1) (-1,1) / (1,0) (-1,0) (0,-1) (0,1)"},
        {MatchShapeType::Tree5,
         "(1,0) (2,0) (1,1) (1,2) / (1,0) (-1,0) (0,1) (0,2) / (-1,0) (-2,0) (-1,1) (-1,2) / "
         "(-1,-1) (1,-1) (0,-1) (0,1) / (-1,-2) (1,-2) (0,-1) (0,-2) / "
         "(0,-1) (0,-2) (1,-1) (2,-1) / (-1,0) (-2,0) (-1,-1) (-1,-2) / (0,1) (0,2) (-1,1) (-2,1) / "
         "(0,-1) (0,1) (1,0) (2,0) / (-1,0) (1,0) (0,-1) (0,-2) / (0,1) (0,-1) (-1,0) (-2,0) / "
         "(0,1) (0,2) (1,1) (2,1) / (1,0) (2,0) (1,-1) (1,-2) / (0,-1) (0,-2) (-1,-1) (-2,-1) / "
         "(-1,1) (-1,-1) (-1,0) (1,0) / (1,1) (-1,1) (0,1) (0,-1) / (1,-1) (1,1) (1,0) (-1,0) / "
         "(-2,1) (-2,-1) (-1,0) (-2,0) / (1,2) (-1,2) (0,1) (0,2) / (2,-1) (2,1) (1,0) (2,0)"},
        {MatchShapeType::RightAngle5,
         "(0,-1) (0,-2) (1,-2) (2,-2) / (0,1) (0,-1) (1,-1) (2,-1) / (0,1) (0,2) (1,0) (2,0) / "
         "(-1,0) (1,0) (-1,1) (-1,2) / (-1,0) (-2,0) (-2,1) (-2,2) / "
         "(-1,0) (-2,0) (-2,-1) (-2,-2) / (0,1) (0,2) (-1,2) (-2,2) / (1,0) (2,0) (2,1) (2,2) / "
         "(1,0) (-1,0) (-1,-1) (-1,-2) / (0,-1) (0,1) (-1,1) (-2,1) / (-1,0) (1,0) (1,1) (1,2) / "
         "(1,0) (2,0) (0,-1) (0,-2) / (0,-1) (0,-2) (-1,0) (-2,0) / (-1,0) (-2,0) (0,1) (0,2) / "
         "(0,1) (0,-1) (1,1) (2,1) / (1,0) (-1,0) (1,-1) (1,-2) / (0,-1) (0,1) (-1,-1) (-2,-1) / "
         "(0,1) (0,2) (1,2) (2,2) / (1,0) (2,0) (2,-1) (2,-2) / (0,-1) (0,-2) (-1,-2) (-2,-2)"},
        {MatchShapeType::Line2x2,
         "(1,0) (0,1) (1,1) / (-1,0) (-1,-1) (0,-1) / (1,0) (1,-1) (0,-1) / (-1,0) (-1,1) (0,1)"},
    };
    MatchShapeFactory factory;
    for (const auto& c : cases) {
        const auto shape = factory.Create(c.kind);
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->GetShapeType(), c.kind);
        EXPECT_EQ(shape->Patterns(), Parse(c.patterns)) << static_cast<int>(c.kind);
    }
    // The end marker and a number beyond the enum both give null, so a caller of Create has to
    // check the result.
    EXPECT_EQ(factory.Create(MatchShapeType::MaxCount), nullptr);
    EXPECT_EQ(factory.Create(static_cast<MatchShapeType>(42)), nullptr);
}

// The longer lines and the five-block shapes can stay out of the search because each of their
// patterns contains a line of three: (-1,0) (1,0) (2,0) contains (1,0) (2,0). A square has no
// three in a row, so it has to search for itself.
TEST(MatchShape, OnlyTheLineShapesJoinTheMoveSearch) {
    MatchShapeFactory factory;
    for (int kind = 0; kind < static_cast<int>(MatchShapeType::MaxCount); ++kind) {
        const auto type = static_cast<MatchShapeType>(kind);
        const bool expected =
            type == MatchShapeType::Line2 || type == MatchShapeType::Line3 || type == MatchShapeType::Line2x2;
        EXPECT_EQ(factory.Create(type)->UsedInMoveSearch(), expected) << kind;
        EXPECT_FALSE(factory.Create(type)->PairTest({0, 0}, {1, 0}));
    }
}

struct SpecCase {
    std::int32_t level;
    std::int32_t count;
    // Zero can stand for "nothing" because a match that makes a block raises its level to at least
    // 1.
    std::int32_t expectedLevel;  // 0: nothing to make
};

// The keys the shapes look patterns up by: one bit per position of the key's list, whatever else the square
// holds, the rows below the top ones included.
struct KeyCase {
    const char* name;
    std::span<const BoardPoint> positions;
    // A pointer to member lets one loop check both keys, each against its own list.
    std::uint32_t (MatchWindow::*key)() const;
};

TEST(MatchWindow, EachKeyHasOneBitPerPositionOfItsList) {
    const KeyCase cases[] = {{"axial", MatchWindow::kAxial, &MatchWindow::AxialKey},
                             {"outer", MatchWindow::kOuter, &MatchWindow::OuterKey}};
    for (const KeyCase& c : cases) {
        // Collects every square of the walk, while `one` below holds a single square at a time.
        MatchWindow full;
        for (std::int32_t y = -MatchWindow::kReach; y <= MatchWindow::kReach; ++y) {
            for (std::int32_t x = -MatchWindow::kReach; x <= MatchWindow::kReach; ++x) {
                MatchWindow one;
                one.Set({x, y});
                full.Set({x, y});
                std::uint32_t expected = 0;
                for (std::uint32_t i = 0; i < c.positions.size(); ++i) {
                    // The bit is the index in the list: a square listed third must give 4, and a
                    // square that is not listed must give 0.
                    expected |= c.positions[i] == BoardPoint{x, y} ? 1u << i : 0u;
                }
                EXPECT_EQ((one.*c.key)(), expected) << c.name << " (" << x << "," << y << ")";
            }
        }
        // All listed squares set give the lowest bits without a gap, for instance 255 for a list
        // of eight. The shift needs a list shorter than 32.
        EXPECT_EQ((full.*c.key)(), (1u << c.positions.size()) - 1u) << c.name;
    }
}

// Three blocks add one level, four add two, and five or more add three, so level 5 with seven
// blocks gives 8. The result stops at 20: 19 + 2 and 18 + 3 would both be 21. Two blocks make
// nothing.
TEST(MatchShape, MergeBlockSpecRaisesTheLevelByMatchSize) {
    const SpecCase cases[] = {{0, 2, 0}, {0, 3, 1},   {0, 4, 2},  {0, 5, 3},
                              {5, 7, 8}, {19, 4, 20}, {18, 5, 20}};
    for (const auto& c : cases) {
        const auto createSpec = MatchShape::MergeBlockSpecForCount(c.level, c.count);
        ASSERT_EQ(createSpec.has_value(), c.expectedLevel != 0) << c.level << "/" << c.count;
        if (createSpec) {
            EXPECT_EQ(createSpec->Level, c.expectedLevel);
            EXPECT_EQ(createSpec->BlockType, BlockType::Gimmick);
            EXPECT_EQ(createSpec->GimmickType, GimmickType::G_VezidErere);
            EXPECT_EQ(createSpec->GimmickHp, 1);
            EXPECT_EQ(createSpec->BlockId, 0u);
        }
    }
}

// Board and group list shared by the tests below; the list keeps its groups between calls within
// one test, because SwapTest appends.
class MatchShapeOnBoard : public ::testing::Test {
protected:
    std::unique_ptr<MatchShape> Bind(MatchShapeType kind) {
        auto shape = MatchShapeFactory().Create(kind);
        // The swap and pattern tests need only the board, so the second argument stays null.
        shape->Init(&board, nullptr);
        return shape;
    }
    void TearDown() override { groups.clear(); }

    BoardModel board;
    MatchGroupList groups;
};

// The red at (1,2) moves left onto (0,2), where column 0 then reads red in rows 0 to 3 and yellow
// in row 4. Two lines of three fit: the two reds above (pattern 1), and one on each side (pattern
// 5). The two below (pattern 3) fail on the yellow.
TEST_F(MatchShapeOnBoard, SwapTestAppendsOneGroupPerFittingPattern) {
    testing::FillBoard(board, {"RG", "RY", "GR", "RS", "YP"});
    auto line3 = Bind(MatchShapeType::Line3);
    EXPECT_TRUE(line3->SwapTest({0, 2}, {1, 2}, board.GetCell(0, 2), board.GetCell(1, 2), groups));
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]->Offsets, &line3->Patterns()[1]);
    EXPECT_EQ(groups[1]->Offsets, &line3->Patterns()[5]);
    for (const auto& group : groups) {
        EXPECT_EQ(group->Shape, MatchShapeType::Line3);
        EXPECT_EQ(group->From, BoardPoint(1, 2));
        EXPECT_EQ(group->Anchor, BoardPoint(0, 2));
        EXPECT_EQ(group->MergeCount, 0);
        ASSERT_TRUE(group->CreateSpec.has_value());
        // Plain colours count as level 0, so three of them make level 1 and the four further down
        // make level 2.
        EXPECT_EQ(group->CreateSpec->Level, 1);
    }
    // Without this the line of four would be appended behind the two older groups and the size
    // check would see three.
    groups.clear();
    auto line4 = Bind(MatchShapeType::Line4);
    EXPECT_TRUE(line4->SwapTest({0, 2}, {1, 2}, board.GetCell(0, 2), board.GetCell(1, 2), groups));
    ASSERT_EQ(groups.size(), 1u);
    // One block below and two above the anchor is the only line of four that fits here.
    EXPECT_EQ(groups[0]->Offsets, &line4->Patterns()[5]);
    EXPECT_EQ(groups[0]->CreateSpec->Level, 2);
}

TEST_F(MatchShapeOnBoard, TheMovingBlocksOwnPlaceNeverCounts) {
    testing::FillBoard(board, {"RRGR"});
    auto line3 = Bind(MatchShapeType::Line3);
    // Moving (1,0) onto (2,0): the red left behind at (1,0) is not part of the line.
    EXPECT_FALSE(line3->SwapTest({2, 0}, {1, 0}, board.GetCell(2, 0), board.GetCell(1, 0), groups));
    // The red from (3,0) does complete the line, because (0,0) and (1,0) both stay where they are.
    EXPECT_TRUE(line3->SwapTest({2, 0}, {3, 0}, board.GetCell(2, 0), board.GetCell(3, 0), groups));
}

TEST_F(MatchShapeOnBoard, MergeBlocksMatchTheirOwnLevel) {
    testing::FillBoard(board, {"99.9", "RR8R"});
    auto line4 = Bind(MatchShapeType::Line4);
    // A level-8 block does not join a line of level 9, and an empty cell moves nothing.
    EXPECT_FALSE(line4->SwapTest({2, 0}, {2, 1}, board.GetCell(2, 0), board.GetCell(2, 1), groups));
    EXPECT_FALSE(line4->SwapTest({2, 1}, {2, 0}, board.GetCell(2, 1), board.GetCell(2, 0), groups));
    // With equal levels the same swap lines up four blocks around (2,0), and 9 + 2 gives the level
    // 11 expected below.
    board.GetCell(2, 1)->SetLevel(9);
    groups.clear();
    EXPECT_TRUE(line4->SwapTest({2, 0}, {2, 1}, board.GetCell(2, 0), board.GetCell(2, 1), groups));
    EXPECT_EQ(groups[0]->CreateSpec->Level, 11);
}

TEST_F(MatchShapeOnBoard, NotFillMovingWalkEndsRefuseEverySwap) {
    testing::FillBoard(board, {"RR.R"});
    auto line3 = Bind(MatchShapeType::Line3);
    // The swap would complete three reds. Only the layout of the anchor changes between the two
    // calls, so the refusal comes from the walk type and not from the blocks.
    board.GetCellLayout(2, 0)->MovingWalk = MovingWalkType::NotFill;
    EXPECT_FALSE(line3->SwapTest({2, 0}, {3, 0}, board.GetCell(2, 0), board.GetCell(3, 0), groups));
    board.GetCellLayout(2, 0)->MovingWalk = MovingWalkType::Fill;
    EXPECT_TRUE(line3->SwapTest({2, 0}, {3, 0}, board.GetCell(2, 0), board.GetCell(3, 0), groups));
}

TEST_F(MatchShapeOnBoard, FindPatternAtNeedsMatchableCellsInTheWindow) {
    testing::FillBoard(board, {"RRR", "IRR", "GGG"});
    auto line3 = Bind(MatchShapeType::Line3);
    EXPECT_EQ(line3->FindPatternAt({0, 0}, BlockType::Red), &line3->Patterns()[0]);
    EXPECT_EQ(line3->FindPatternAt({0, 1}, BlockType::Red), nullptr);  // under ice
    // Breaking the prop flag on one member is enough to spoil the row for the others: (0,0) loses
    // its pattern although its own cell is untouched.
    board.GetCell(2, 0)->SetPropBroken(true);
    EXPECT_EQ(line3->FindPatternAt({0, 0}, BlockType::Red), nullptr);
    EXPECT_EQ(line3->FindPatternAt({1, 2}, BlockType::Green), &line3->Patterns()[4]);
    // Leaves rows 0 and 1 in the window, so the green row 2 no longer matches although its blocks
    // still stand there.
    board.SetActiveWindow(0, 0, 0, 2);
    EXPECT_EQ(line3->FindPatternAt({1, 2}, BlockType::Green), nullptr);
    // Red (1,1) has red neighbours at (2,1) and (1,0), yet the pair shape reports no standing
    // pattern.
    EXPECT_EQ(Bind(MatchShapeType::Line2)->FindPatternAt({1, 1}, BlockType::Red), nullptr);
}

TEST(MatchShapeResult, ClearAndOutOfRangeReads) {
    MatchShapeResult result;
    EXPECT_EQ(result.GetShape(), MatchShapeType::MaxCount);
    result.SetShape(MatchShapeType::Line4);
    result.Add({2, 3});
    EXPECT_EQ(result.GetAt(0), BoardPoint(2, 3));
    // An index out of range reads as (0,0), which is also a real position, so a caller has to go
    // by Count and not by the value.
    EXPECT_EQ(result.GetAt(-1), BoardPoint(0, 0));
    EXPECT_EQ(result.GetAt(1), BoardPoint(0, 0));
    result.Clear();
    EXPECT_EQ(result.Count(), 0);
    EXPECT_EQ(result.GetShape(), MatchShapeType::MaxCount);
}

}  // namespace
}  // namespace kx
