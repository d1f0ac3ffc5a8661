#pragma once

#include "board/BoardCell.h"
#include "board/MarkedRecordPool.h"

namespace kx {

// A released cell is reset, so no block of an earlier board is left in it, and belongs to no board's change
// log until a board takes it again.
struct ResetBoardCell {
    static void Clear(BoardCell& cell) {
        // Detached first: the reset need not stamp a log that is about to start over or go.
        cell.AttachChanges(nullptr);
        cell.Reset();
    }
};

// Recycles cell records; a record whose BlockType is None is free, and a released record is reset.
using BoardCellPool =
    MarkedRecordPool<BoardCell, BlockType, &BoardCell::BlockType, BlockType::None, ResetBoardCell>;

}  // namespace kx
