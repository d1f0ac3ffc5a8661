/*
 * Finds the swaps that make a line by trying each one, as a plain reference for other search code,
 * and fills repeatable random boards to try it on. BruteForceSwaps performs a swap, scans the
 * range with AnyLine and swaps back, so the board ends as it began. FillRandomBoard avoids
 * ready-made lines, because with one on the board every permitted swap that leaves it standing
 * would be reported.
 */
#include "BruteForce.h"

#include <algorithm>

namespace kx::testing {

namespace {
// Looks at three cells from (x, y) in the direction (dx, dy); a longer line is found through its
// first three. Only the second and third cells are checked against the active area, so the
// caller's range decides where a line may start.
bool LineAt(const BoardModel& board, std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy) {
    const BoardCell* first = board.GetCell(x, y);
    if (first == nullptr || !first->IsMatchable()) {
        return false;
    }
    for (std::int32_t step = 1; step < 3; ++step) {
        const BoardCell* cell = board.GetCell(x + dx * step, y + dy * step);
        if (cell == nullptr || !board.IsInActiveArea(x + dx * step, y + dy * step) || !cell->IsMatchable() ||
            cell->GetMatchType() != first->GetMatchType()) {
            return false;
        }
    }
    return true;
}

bool AnyLine(const BoardModel& board, std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1) {
    for (std::int32_t y = y0; y < y1; ++y) {
        for (std::int32_t x = x0; x < x1; ++x) {
            if (LineAt(board, x, y, 1, 0) || LineAt(board, x, y, 0, 1)) {
                return true;
            }
        }
    }
    return false;
}
}  // namespace

std::pair<std::int32_t, std::int32_t> SwapKey(const BoardModel& board, BoardPoint a, BoardPoint b) {
    const std::int32_t ia = a.X + a.Y * board.SizeX;
    const std::int32_t ib = b.X + b.Y * board.SizeX;
    // The smaller index goes first, so both orders of a pair give one key. On a board 9 wide, (1,
    // 0) and (1, 1) give {1, 10}.
    return {std::min(ia, ib), std::max(ia, ib)};
}

std::set<std::pair<std::int32_t, std::int32_t>> BruteForceSwaps(BoardModel& board, std::int32_t x0,
                                                                std::int32_t x1, std::int32_t y0,
                                                                std::int32_t y1) {
    std::set<std::pair<std::int32_t, std::int32_t>> swaps;
    for (std::int32_t y = y0; y < y1; ++y) {
        for (std::int32_t x = x0; x < x1; ++x) {
            // Only the right and lower neighbours are tried, so each pair comes up once.
            for (const BoardPoint n : {BoardPoint{x + 1, y}, BoardPoint{x, y + 1}}) {
                if (n.X >= x1 || n.Y >= y1) {
                    continue;
                }
                const BoardCell* a = board.GetCell(x, y);
                const BoardCell* b = board.GetCell(n.X, n.Y);
                // The cells are read without a null check, so the range has to lie within the
                // board.
                if (!a->IsEmptyOrMovable() || !b->IsEmptyOrMovable()) {
                    continue;
                }
                board.SwapCells(x, y, n.X, n.Y);
                if (AnyLine(board, x0, x1, y0, y1)) {
                    swaps.insert(SwapKey(board, {x, y}, n));
                }
                // The same swap again restores the board. Without it, later pairs would be tested
                // on a changed board.
                board.SwapCells(x, y, n.X, n.Y);
            }
        }
    }
    return swaps;
}

void FillRandomBoard(BoardModel& board, std::int32_t size, std::int32_t colours, std::uint32_t seed,
                     bool withObstacles) {
    board.Setup(size, size, false);
    // Unsigned arithmetic wraps by definition, so a seed gives the same board on each run.
    std::uint32_t state = seed * 2654435761u + 1;
    const auto draw = [&state](std::uint32_t bound) {
        state = state * 1664525u + 1013904223u;
        // The lowest bits of such a generator repeat after short cycles, so they are dropped
        // before the remainder is taken.
        return (state >> 8) % bound;
    };
    for (std::int32_t y = 0; y < size; ++y) {
        for (std::int32_t x = 0; x < size; ++x) {
            BoardCell* cell = board.GetCell(x, y);
            // 99 matches neither obstacle case and uses up no draw. With obstacles, one roll value
            // in 20 gives a brick and another an empty cell.
            const std::uint32_t roll = withObstacles ? draw(20) : 99;
            if (roll == 0) {
                cell->SetBlock(BlockType::Gimmick, GimmickType::G_Brick, PropType::None, 1, 0, 0, 0, 0);
                continue;
            }
            if (roll == 1) {
                continue;  // an empty cell
            }
            // Draws again until the colour completes no three in a row. Checking left and above is
            // enough, since the cells to the right and below are filled later and check back
            // themselves. These two checks can rule out two colours, so at least three are needed
            // for the loop to be sure of an end.
            for (;;) {
                const auto colour = static_cast<BlockType>(
                    ToInt(BlockType::Red) +
                    static_cast<std::int32_t>(draw(static_cast<std::uint32_t>(colours))));
                cell->SetBlock(colour, GimmickType::Normal, PropType::None, 0, 0, 0, 0, 0);
                const bool left = x >= 2 && board.GetCell(x - 1, y)->GetMatchType() == colour &&
                                  board.GetCell(x - 2, y)->GetMatchType() == colour;
                const bool up = y >= 2 && board.GetCell(x, y - 1)->GetMatchType() == colour &&
                                board.GetCell(x, y - 2)->GetMatchType() == colour;
                if (!left && !up) {
                    break;
                }
            }
        }
    }
}

}  // namespace kx::testing
