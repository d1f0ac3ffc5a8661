/*
 * Answers move questions by trial on the caller's own board, without a copy. The count offers
 * neighbouring pairs to the one-swap check, which applies the swap, looks for a line and undoes
 * it. The scan covers the whole board, so a line already standing elsewhere counts too: the answer
 * speaks for the swap alone only on a board without lines.
 */
#include "BruteForceReference.h"

namespace kx::bench {

namespace {
bool LineFrom(const BoardModel& board, std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy) {
    const BoardCell* first = board.GetCell(x, y);
    if (first == nullptr || !first->IsMatchable()) {
        return false;
    }
    // On a board 9 wide, a line going right from x = 7 would need x = 9, where the null check
    // rejects it.
    for (std::int32_t step = 1; step < 3; ++step) {
        const BoardCell* cell = board.GetCell(x + dx * step, y + dy * step);
        if (cell == nullptr || !cell->IsMatchable() || cell->GetMatchType() != first->GetMatchType()) {
            return false;
        }
    }
    return true;
}

bool AnyLine(const BoardModel& board) {
    for (std::int32_t y = 0; y < board.SizeY; ++y) {
        for (std::int32_t x = 0; x < board.SizeX; ++x) {
            if (LineFrom(board, x, y, 1, 0) || LineFrom(board, x, y, 0, 1)) {
                return true;
            }
        }
    }
    return false;
}
}  // namespace

bool BruteForceSwapMakesLine(BoardModel& board, BoardPoint a, BoardPoint b) {
    const BoardCell* first = board.GetCell(a.X, a.Y);
    const BoardCell* second = board.GetCell(b.X, b.Y);
    if (first == nullptr || second == nullptr || !first->IsEmptyOrMovable() || !second->IsEmptyOrMovable()) {
        return false;
    }
    board.SwapCells(a.X, a.Y, b.X, b.Y);
    const bool line = AnyLine(board);
    board.SwapCells(a.X, a.Y, b.X, b.Y);
    return line;
}

std::int32_t BruteForceSwapCount(BoardModel& board, bool stopAtFirst) {
    std::int32_t count = 0;
    for (std::int32_t y = 0; y < board.SizeY; ++y) {
        for (std::int32_t x = 0; x < board.SizeX; ++x) {
            // Looking only right and down brings up each pair once; past the last column or row
            // the null check in the swap test turns the pair down.
            for (const BoardPoint n : {BoardPoint{x + 1, y}, BoardPoint{x, y + 1}}) {
                if (BruteForceSwapMakesLine(board, {x, y}, n)) {
                    ++count;
                    if (stopAtFirst) {
                        return count;
                    }
                }
            }
        }
    }
    return count;
}

}  // namespace kx::bench
