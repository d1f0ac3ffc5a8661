#pragma once

#include "board/BoardCell.h"
#include "board/MarkedRecordPool.h"

namespace kx {

// Recycles cell records; a record whose BlockType is None is free, and a released record is reset.
using BoardCellPool =
    MarkedRecordPool<BoardCell, BlockType, &BoardCell::BlockType, BlockType::None, &BoardCell::Reset>;

}  // namespace kx
