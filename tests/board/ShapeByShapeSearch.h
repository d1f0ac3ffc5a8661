#pragma once

#include <cstdint>

#include "board/BoardModel.h"
#include "board/MatchFinder.h"

namespace kx::testing {

// The swap groups the long way: the blocks with any move found by every searching shape cell by cell, the
// match flags cleared, then every shape's groups at each of those blocks. The groups stay in the finder.
void GroupEveryShapeAtMovers(BoardModel& board, MatchFinder& finder, std::int32_t x0, std::int32_t x1,
                             std::int32_t y0, std::int32_t y1);

}  // namespace kx::testing
