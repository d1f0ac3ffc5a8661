#pragma once

#include <cstdint>

#include "board/BoardModel.h"

namespace kx::testing {

// A small fixed generator, so that every failing board can be named by its seed.
class Draw {
public:
    explicit Draw(std::uint32_t seed) : state_(seed * 2654435761u + 7) {}
    std::int32_t Below(std::int32_t bound) {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<std::int32_t>((state_ >> 8) % static_cast<std::uint32_t>(bound));
    }
    bool OneIn(std::int32_t n) { return Below(n) == 0; }

private:
    std::uint32_t state_;
};

// A board of 3 to 10 by 3 to 12 positions with few colours, so that about half the boards still have a move,
// and every kind of cell the rules know of: merge blocks, ice and bubbles, obstacles, empty and missing
// cells, unusable layouts, moving walks, portals, stale match flags and sometimes a round's window of rows.
void FillAnyBoard(BoardModel& board, Draw& draw);

}  // namespace kx::testing
