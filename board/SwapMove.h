#pragma once

#include <cstdint>

#include "board/MatchWindow.h"
#include "board/kinds/BoardPoint.h"

namespace kx {

// A block moved onto a neighbour that lines up three where it lands, as the window searches find it. Line is
// the window around To of the blocks lending the moved block's colour, without From.
struct SwapMove {
    BoardPoint From;
    BoardPoint To;
    std::int32_t Level = 0;  // the moving block's merge level
    std::uint32_t Swap = 0;  // SwapIndexOf(From, To) on the board searched
    MatchWindow Line;
    std::uint32_t LineKey = 0;   // Line.AxialKey(), which every shape looks its patterns up by
    std::uint32_t OuterKey = 0;  // Line.OuterKey(), the same
};

}  // namespace kx
