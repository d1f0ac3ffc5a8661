#include <gtest/gtest.h>

#include <utility>

#include "board/BoardModel.h"
#include "board/rules/BoardGravity.h"
#include "tests/board/RandomBoards.h"

namespace kx::testing {
namespace {

constexpr std::uint32_t kBoards = 3000;

bool Lines(const BoardModel& board, const BoardCell* cell, BoardPoint p) {
    const BoardCell* other = board.GetCell(p.X, p.Y);
    return board.IsInActiveArea(p.X, p.Y) && other != nullptr && other->IsMatchable() &&
           other->IsMatchCandidate() && other->GetMatchType() == cell->GetMatchType();
}

// The plain check: each of the six pairs of positions that make a line of three with the block, in turn.
bool PlainLineOfThree(const BoardModel& board, std::int32_t x, std::int32_t y) {
    const BoardCell* cell = board.GetCell(x, y);
    if (cell == nullptr || !cell->IsMatchable() || !cell->IsMatchCandidate()) {
        return false;
    }
    const std::pair<BoardPoint, BoardPoint> pairs[] = {
        {{x - 1, y}, {x - 2, y}}, {{x - 1, y}, {x + 1, y}}, {{x + 1, y}, {x + 2, y}},
        {{x, y - 1}, {x, y - 2}}, {{x, y + 1}, {x, y + 2}}, {{x, y - 1}, {x, y + 1}},
    };
    for (const auto& [first, second] : pairs) {
        if (Lines(board, cell, first) && Lines(board, cell, second)) {
            return true;
        }
    }
    return false;
}

// The stage start's line check reads each neighbour once; on boards of every kind of cell (merge blocks,
// ice and bubbles, obstacles, missing cells, portals, moving walks, stale match flags, round windows) it
// answers as the plain check at every position, off the board too.
TEST(LineOfThreeProperty, AnswersAsThePlainCheckOnRandomBoards) {
    std::uint32_t lines = 0;
    for (std::uint32_t seed = 1; seed <= kBoards; ++seed) {
        BoardModel board;
        Draw draw(seed);
        FillAnyBoard(board, draw);
        BoardGravity gravity;
        ASSERT_TRUE(gravity.Init(&board, nullptr, nullptr));
        for (std::int32_t y = -1; y <= board.SizeY; ++y) {
            for (std::int32_t x = -1; x <= board.SizeX; ++x) {
                const bool plain = PlainLineOfThree(board, x, y);
                ASSERT_EQ(gravity.IsInLineOfThree(x, y), plain)
                    << "seed " << seed << " at " << x << ", " << y;
                lines += plain ? 1 : 0;
            }
        }
    }
    // The boards hold lines to find, not only positions without one.
    EXPECT_GT(lines, kBoards);
}

}  // namespace
}  // namespace kx::testing
