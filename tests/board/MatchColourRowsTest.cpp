#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/MatchColourRows.h"
#include "board/MatchFinder.h"
#include "tests/board/BoardBuilder.h"
#include "tests/board/RandomBoards.h"

namespace kx {
namespace {

using testing::Draw;
using testing::FillAnyBoard;

// The first pattern of `shape` at `at` as the rows tell it, with the checks of the origin a shape makes.
const MatchPattern* FromRows(const MatchColourRows& rows, const BoardModel& board, const MatchShape& shape,
                             BoardPoint at) {
    const BoardCell* cell = board.GetCell(at.X, at.Y);
    if (cell == nullptr || !board.IsInActiveArea(at.X, at.Y) || !cell->IsMatchCandidate() ||
        !cell->IsMatchable()) {
        return nullptr;
    }
    return shape.FindPatternIn(rows.MatchableWindow(at, cell->GetMatchType()));
}

const MatchPattern* FromCells(const BoardModel& board, const MatchShape& shape, BoardPoint at) {
    const BoardCell* cell = board.GetCell(at.X, at.Y);
    return cell != nullptr && cell->IsMatchable() ? shape.FindPatternAt(at, cell->GetMatchType()) : nullptr;
}

void ExpectEveryPositionAgrees(const MatchColourRows& rows, const BoardModel& board,
                               const MatchFinder& finder, const std::string& where) {
    for (std::int32_t i = 0; i < finder.ShapeCount(); ++i) {
        const MatchShape& shape = *finder.GetShape(i);
        for (std::int32_t y = 0; y < board.SizeY; ++y) {
            for (std::int32_t x = 0; x < board.SizeX; ++x) {
                ASSERT_EQ(FromRows(rows, board, shape, {x, y}), FromCells(board, shape, {x, y}))
                    << where << " shape " << i << " at " << BoardPoint{x, y}.ToString();
            }
        }
    }
}

// Just after a read, a block stands in a line of the rows exactly where the line of three stands on the board
// through it, and the rows hold a line exactly when some shape's pattern stands on the board.
void ExpectLinesAsTheCells(const MatchColourRows& rows, const BoardModel& board, const MatchFinder& finder,
                           const std::string& where) {
    bool standing = false;
    for (std::int32_t i = 0; i < finder.ShapeCount(); ++i) {
        const MatchShape& shape = *finder.GetShape(i);
        for (std::int32_t y = 0; y < board.SizeY; ++y) {
            for (std::int32_t x = 0; x < board.SizeX; ++x) {
                const bool stands = FromCells(board, shape, {x, y}) != nullptr;
                standing = standing || stands;
                if (shape.GetShapeType() == MatchShapeType::Line3 && board.IsInActiveArea(x, y)) {
                    ASSERT_EQ((rows.LinedRow(y) >> (x + MatchWindow::kReach) & 1) != 0, stands)
                        << where << " at " << BoardPoint{x, y}.ToString();
                }
            }
        }
    }
    EXPECT_EQ(rows.HasLines(), standing) << where;
}

// A pass over the standing patterns as the resolver makes it: every shape at every standing position, each
// merge marking its blocks matched. Read once before the pass, with each merged block dropped, the rows
// answer as the cells do at every step.
TEST(MatchColourRowsTest, RowsReadOnceAnswerAsTheCellsWhileMergesMarkBlocks) {
    BoardModel board;
    MatchFinder finder;
    std::int32_t merges = 0;
    constexpr std::uint32_t kBoards = 2000;
    for (std::uint32_t seed = 1; seed <= kBoards; ++seed) {
        Draw draw(seed);
        FillAnyBoard(board, draw);
        finder.Release();
        finder.Init(&board, nullptr);
        board.ClearMatchFlags();
        std::vector<BoardPoint> standing;
        for (std::int32_t y = 0; y < board.SizeY; ++y) {
            for (std::int32_t x = 0; x < board.SizeX; ++x) {
                for (std::int32_t i = 0; i < finder.ShapeCount(); ++i) {
                    if (FromCells(board, *finder.GetShape(i), {x, y}) != nullptr) {
                        standing.push_back({x, y});
                        break;
                    }
                }
            }
        }
        MatchColourRows rows;
        rows.Read(board);
        const std::string where = "seed " + std::to_string(seed);
        ExpectLinesAsTheCells(rows, board, finder, where);
        ExpectEveryPositionAgrees(rows, board, finder, where);
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        for (std::int32_t i = 0; i < finder.ShapeCount(); ++i) {
            const MatchShape& shape = *finder.GetShape(i);
            for (const BoardPoint at : standing) {
                const MatchPattern* pattern = FromCells(board, shape, at);
                ASSERT_EQ(FromRows(rows, board, shape, at), pattern) << where << " shape " << i;
                if (pattern == nullptr) {
                    continue;
                }
                board.GetCell(at.X, at.Y)->SetMatched(true);
                rows.DropMatchable(at);
                for (const BoardPoint offset : *pattern) {
                    const BoardPoint p = BoardPoint::Add(at, offset);
                    board.GetCell(p.X, p.Y)->SetMatched(true);
                    rows.DropMatchable(p);
                }
                ++merges;
                ExpectEveryPositionAgrees(rows, board, finder, where + " merge " + std::to_string(merges));
                if (::testing::Test::HasFatalFailure()) {
                    return;
                }
            }
        }
    }
    // The boards must exercise the merges, not only the reads.
    EXPECT_GT(merges, static_cast<std::int32_t>(kBoards) / 4);
}

// A window kept from the rows holds while their version stays: every read and every change of the matchable
// rows moves it, so a merge that drops a block in reach of a kept window makes it known to be stale.
TEST(MatchColourRowsTest, VersionMovesWithEveryChangeOfTheRows) {
    BoardModel board;
    testing::FillBoard(board, {"RRRG", "GGPY"});
    MatchColourRows rows;
    rows.Read(board);
    const MatchWindow kept = rows.MatchableWindow({0, 0}, BlockType::Red);
    struct Step {
        const char* name;
        void (*apply)(MatchColourRows&, const BoardModel&);
    };
    const Step steps[] = {
        {"drop",
         [](MatchColourRows& r, const BoardModel&) {
             r.DropMatchable({1, 0});
         }},
        {"read", [](MatchColourRows& r, const BoardModel& b) { r.Read(b); }},
    };
    for (const Step& step : steps) {
        const std::uint64_t before = rows.Version();
        step.apply(rows, board);
        EXPECT_NE(rows.Version(), before) << step.name;
    }
    rows.DropMatchable({2, 0});
    const MatchWindow now = rows.MatchableWindow({0, 0}, BlockType::Red);
    EXPECT_FALSE(now.Low == kept.Low && now.High == kept.High) << "the dropped block leaves the window";
}

// One set of rows read again after the board's blocks and its window of rows change: nothing of an earlier
// read may show.
TEST(MatchColourRowsTest, RowsReadAgainHoldOnlyWhatTheBoardNowHolds) {
    BoardModel board;
    MatchFinder finder;
    MatchColourRows rows;
    constexpr std::uint32_t kBoards = 500;
    for (std::uint32_t seed = 1; seed <= kBoards; ++seed) {
        Draw draw(seed);
        FillAnyBoard(board, draw);
        finder.Release();
        finder.Init(&board, nullptr);
        for (std::int32_t read = 0; read < 4; ++read) {
            rows.Read(board);
            const std::string where = "seed " + std::to_string(seed) + " read " + std::to_string(read);
            ExpectLinesAsTheCells(rows, board, finder, where);
            ExpectEveryPositionAgrees(rows, board, finder, where);
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
            const std::int32_t start = draw.Below(board.SizeY);
            board.SetActiveWindow(0, 0, start, 1 + draw.Below(board.SizeY + 2 - start));
            for (BoardCell* cell : board.Cells) {
                if (draw.OneIn(3)) {
                    cell->SetBlock(draw.OneIn(4)
                                       ? BlockType::Empty
                                       : static_cast<BlockType>(ToInt(BlockType::Red) + draw.Below(3)),
                                   GimmickType::Normal, PropType::None, 0, 0, 0, 0, 0);
                }
            }
        }
    }
}

}  // namespace
}  // namespace kx
