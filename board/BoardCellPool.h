#pragma once

#include <memory>
#include <vector>

#include "board/BoardCell.h"

namespace kx {

// Recycles cell records; a record whose BlockType is None is free.
class BoardCellPool {
public:
    BoardCellPool();

    // The first free record, or a new one when every record is taken.
    BoardCell* Take(BlockType blockType);
    void ReleaseAll();
    std::size_t Size() const { return records_.size(); }

private:
    std::vector<std::unique_ptr<BoardCell>> records_;
};

}  // namespace kx
