#pragma once

#include <cstdint>

#include "board/directs/SnapshotDirectData.h"

namespace kx {

// The shuffled rectangle (first column, column after the last, first row, row after the last) and a snapshot
// of every block that took part. Reset empties the list but keeps the rectangle.
class DirectShuffleData final : public DirectDataOf<DirectKind::Shuffle> {
public:
    DirectShuffleData() { Blocks.reserve(128); }

    std::int32_t FirstColumn = 0;
    std::int32_t EndColumn = 0;
    std::int32_t FirstRow = 0;
    std::int32_t EndRow = 0;
    SnapshotList Blocks;

    void SetRect(std::int32_t firstColumn, std::int32_t endColumn, std::int32_t firstRow,
                 std::int32_t endRow) {
        FirstColumn = firstColumn;
        EndColumn = endColumn;
        FirstRow = firstRow;
        EndRow = endRow;
    }
    void Reset() override {
        DirectData::Reset();
        GiveBackAll(Blocks);
    }
    void ReleaseSnapshots() override { GiveBackAll(Blocks); }
};

}  // namespace kx
