/*
 * Lends out cell records, a free one being marked by BlockType None; records are allocated one by
 * one, so pointers stay valid when the list grows.
 */
#include "board/BoardCellPool.h"

namespace kx {

BoardCellPool::BoardCellPool() {
    records_.reserve(256);
}

BoardCell* BoardCellPool::Take(BlockType blockType) {
    for (auto& record : records_) {
        if (record->BlockType == BlockType::None) {
            record->BlockType = blockType;
            return record.get();
        }
    }
    records_.push_back(std::make_unique<BoardCell>());
    records_.back()->BlockType = blockType;
    return records_.back().get();
}

void BoardCellPool::ReleaseAll() {
    for (auto& record : records_) {
        record->Reset();
        // Reset leaves Empty, which Take would count as in use.
        record->BlockType = BlockType::None;
    }
}

}  // namespace kx
