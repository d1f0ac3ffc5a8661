#pragma once

#include <cstdint>

#include "board/BoardModel.h"

namespace kx::bench {

// The obvious way to find moves: try every neighbouring swap and re-scan the whole board for a line of three.
// Answers the number of swaps that make a line; with stopAtFirst it ends at the first one.
std::int32_t BruteForceSwapCount(BoardModel& board, bool stopAtFirst);

// One swap checked the same way: swap, re-scan the whole board, swap back.
bool BruteForceSwapMakesLine(BoardModel& board, BoardPoint a, BoardPoint b);

}  // namespace kx::bench
