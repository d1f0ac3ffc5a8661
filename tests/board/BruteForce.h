#pragma once

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "board/BoardModel.h"

namespace kx::testing {

using Swap = std::pair<BoardPoint, BoardPoint>;  // ordered: left/up first

// Every neighbouring swap inside the region that leaves a line of three on the board, found the slow way.
std::set<std::pair<std::int32_t, std::int32_t>> BruteForceSwaps(BoardModel& board, std::int32_t x0,
                                                                std::int32_t x1, std::int32_t y0,
                                                                std::int32_t y1);

// A board of the given colours with no line of three standing, from a small fixed generator.
void FillRandomBoard(BoardModel& board, std::int32_t size, std::int32_t colours, std::uint32_t seed,
                     bool withObstacles);

// Key of an unordered swap for comparing result sets.
std::pair<std::int32_t, std::int32_t> SwapKey(const BoardModel& board, BoardPoint a, BoardPoint b);

}  // namespace kx::testing
