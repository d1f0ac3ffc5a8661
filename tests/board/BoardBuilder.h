#pragma once

#include <string>
#include <vector>

#include "board/BoardModel.h"

namespace kx::testing {

// Builds a board from rows of characters: R G P Y S colours, '.' empty, '#' brick, 'W' round wall,
// 'X' unusable, 'I' red under ice, 'b' red in a bubble, '1'..'9' a merge block of that level, 'T' level 20.
void FillBoard(BoardModel& board, const std::vector<std::string>& rows);

}  // namespace kx::testing
