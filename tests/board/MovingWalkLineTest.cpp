/*
 * Runs moving walks on tiny boards and follows the blocks by their ids. A line is a list of
 * positions, each Fill or NotFill; one step carries each block to the next Fill position and the
 * last one round to the first. The tests check where the ids end up, the fall path that a moved
 * cell records for its animation, and the lines that refuse to step. Positions are linked on the
 * layouts, so the links are read there and not on the cells.
 */
#include <gtest/gtest.h>

#include "BoardBuilder.h"
#include "board/BoardModel.h"

namespace kx {
namespace {

std::vector<CellValue> Line(std::initializer_list<CellValue> cells) {
    return cells;
}

class MovingWalkLineTest : public ::testing::Test {
protected:
    std::uint32_t IdAt(std::int32_t x, std::int32_t y) const { return board.GetCell(x, y)->BlockId; }

    // Both calls are needed before a test steps the board or reads the links on its layouts: the
    // first hands over the line, the second initialises the board's walks.
    void AddLine(std::vector<CellValue> cells) {
        board.AddMovingWalk(cells);
        board.InitMovingWalks();
    }

    BoardModel board;
};

// The last position (0,1) touches the first (0,0), so the walk closes without a jump.
TEST_F(MovingWalkLineTest, ClosedRingRotatesEveryRecordOneStep) {
    testing::FillBoard(board, {"RG", "YP"});
    AddLine(Line({{MovingWalkType::Fill, 0, 0},
                  {MovingWalkType::Fill, 1, 0},
                  {MovingWalkType::Fill, 1, 1},
                  {MovingWalkType::Fill, 0, 1}}));
    // The ids have to be read before the step, as the step puts other records at these positions.
    const std::uint32_t a = IdAt(0, 0), b = IdAt(1, 0), c = IdAt(1, 1), d = IdAt(0, 1);
    EXPECT_TRUE(board.StepMovingWalks());
    EXPECT_EQ(IdAt(1, 0), a);
    EXPECT_EQ(IdAt(1, 1), b);
    EXPECT_EQ(IdAt(0, 1), c);
    EXPECT_EQ(IdAt(0, 0), d);
    for (const BoardCell* cell : board.Cells) {
        // Each block moved to a direct neighbour, so one segment is enough, with neither a wait
        // nor a pipe.
        ASSERT_EQ(cell->GetFallPathCount(), 1u);
        EXPECT_FALSE(cell->GetFallPathSegment(0).Wait);
        EXPECT_EQ(cell->GetFallPathSegment(0).Pipe, PipeType::None);
    }
    EXPECT_EQ(board.GetCellLayout(0, 0)->MovingWalkFar, MovingWalkFarType::None);
    EXPECT_EQ(board.GetCellLayout(0, 0)->MovingWalkPrev, BoardPoint(0, 1));
    EXPECT_EQ(board.GetCellLayout(0, 0)->MovingWalkNext, BoardPoint(1, 0));
}

// The end (2,0) does not touch the start (0,0), so the last block has to jump back. The start
// records that the far end lies to its right, and the jumping block waits and then comes in from
// that side.
TEST_F(MovingWalkLineTest, OpenLineJumpsFromItsEndBackToTheStart) {
    testing::FillBoard(board, {"RGY"});
    AddLine(Line({{MovingWalkType::Fill, 0, 0}, {MovingWalkType::Fill, 1, 0}, {MovingWalkType::Fill, 2, 0}}));
    EXPECT_EQ(board.GetCellLayout(0, 0)->MovingWalkFar, MovingWalkFarType::Right);
    const std::uint32_t last = IdAt(2, 0);
    EXPECT_TRUE(board.StepMovingWalks());
    EXPECT_EQ(IdAt(0, 0), last);
    const BoardCell* moved = board.GetCell(0, 0);
    ASSERT_EQ(moved->GetFallPathCount(), 1u);
    EXPECT_TRUE(moved->GetFallPathSegment(0).Wait);
    EXPECT_EQ(moved->GetFallPathSegment(0).EnterSide, FulldownDirType::Right);
}

// The stops are positions 0 and 2 only. Red goes straight from one to the other, and the empty
// record at (1,0) keeps its id because it takes no part in the step.
TEST_F(MovingWalkLineTest, BlocksPassOverNotFillPositions) {
    testing::FillBoard(board, {"R.G"});
    AddLine(
        Line({{MovingWalkType::Fill, 0, 0}, {MovingWalkType::NotFill, 1, 0}, {MovingWalkType::Fill, 2, 0}}));
    const std::uint32_t red = IdAt(0, 0);
    const std::uint32_t gap = IdAt(1, 0);
    EXPECT_TRUE(board.StepMovingWalks());
    EXPECT_EQ(IdAt(2, 0), red);
    EXPECT_EQ(IdAt(1, 0), gap);
    EXPECT_EQ(board.GetCell(1, 0)->BlockType, BlockType::Empty);
    const BoardCell* moved = board.GetCell(2, 0);
    // Crossing the gap takes two segments, one into a pipe and one out of it, and the second
    // belongs to the next turn.
    ASSERT_EQ(moved->GetFallPathCount(), 2u);
    EXPECT_EQ(moved->GetFallPathSegment(0).Pipe, PipeType::PipeDest);
    EXPECT_EQ(moved->GetFallPathSegment(1).Pipe, PipeType::PipeSrc);
    EXPECT_EQ(moved->GetFallPathSegment(1).Turn, 1);
}

// Three reasons to stand still: a brick in the middle of the line, a position in row 1 when the
// window shows only row 0, and no Fill position to stop at. In each case the step returns false
// and the first block keeps its id.
TEST_F(MovingWalkLineTest, LinesThatCannotRunLeaveTheBoardAlone) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::int32_t windowHeight;
        std::vector<CellValue> cells;
    };
    const Case cases[] = {
        {"brick",
         {"R#G"},
         1,
         Line({{MovingWalkType::Fill, 0, 0}, {MovingWalkType::Fill, 1, 0}, {MovingWalkType::Fill, 2, 0}})},
        {"outside window",
         {"RG", "YP"},
         1,
         Line({{MovingWalkType::Fill, 0, 0}, {MovingWalkType::Fill, 0, 1}})},
        {"all not fill", {"RG"}, 1, Line({{MovingWalkType::NotFill, 0, 0}, {MovingWalkType::NotFill, 1, 0}})},
    };
    for (const auto& c : cases) {
        // The board member is reused, so each case paints it anew and then sets its own window
        // before adding the line.
        testing::FillBoard(board, c.rows);
        board.SetActiveWindow(0, 0, 0, c.windowHeight);
        AddLine(c.cells);
        const std::uint32_t first = IdAt(0, 0);
        EXPECT_FALSE(board.StepMovingWalks()) << c.name;
        EXPECT_EQ(IdAt(0, 0), first) << c.name;
    }
    // Looks at the line added last, so the case without Fill positions has to stay at the end of
    // the table; -1 means that there is no stop.
    EXPECT_EQ(board.MovingWalks.back().FirstStop(), -1);
}

TEST_F(MovingWalkLineTest, ResetFillOnlyTouchesLinesLeavingTheWindow) {
    testing::FillBoard(board, {"R.G", "YPS"});
    AddLine(
        Line({{MovingWalkType::Fill, 0, 0}, {MovingWalkType::NotFill, 1, 0}, {MovingWalkType::Fill, 2, 0}}));
    // Row 0 is still in the window here, so the NotFill position keeps its type.
    board.ResetMovingWalks();
    EXPECT_EQ(board.GetCellLayout(1, 0)->MovingWalk, MovingWalkType::NotFill);
    // The window now begins at row 1 and the whole line lies outside it, which turns the gap back
    // into Fill.
    board.SetActiveWindow(1, 1, 1, 1);
    board.ResetMovingWalks();
    EXPECT_EQ(board.GetCellLayout(1, 0)->MovingWalk, MovingWalkType::Fill);
}

// Indexes wrap in both directions. With three positions, -1 is the last, 3 is the first again, and
// 7 = 2 * 3 + 1 gives position 1. An empty line has nothing to wrap to and returns null. Indexing
// needs no board, so Init gets null.
TEST(MovingWalkLine, CircularIndexing) {
    MovingWalkLine empty;
    EXPECT_EQ(empty.At(0), nullptr);
    EXPECT_FALSE(empty.Step());
    MovingWalkLine line;
    line.Init(
        nullptr,
        Line({{MovingWalkType::Fill, 0, 0}, {MovingWalkType::Fill, 1, 0}, {MovingWalkType::Fill, 2, 0}}));
    EXPECT_EQ(line.At(-1)->X, 2);
    EXPECT_EQ(line.At(-2)->X, 1);
    EXPECT_EQ(line.At(3)->X, 0);
    EXPECT_EQ(line.At(7)->X, 1);
}

}  // namespace
}  // namespace kx
