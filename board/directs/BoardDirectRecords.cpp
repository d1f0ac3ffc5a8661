/*
 * Walks the board column by column and copies what a presentation step needs into its record.
 * Snapshots and fall paths are taken as the cells stand at the call, so these functions must run
 * while the board still shows the state to present. They append to the record and do not empty it
 * first.
 */
#include "board/directs/BoardDirectRecords.h"

#include <algorithm>

#include "board/BlockSnapshot.h"
#include "board/BoardModel.h"
#include "board/directs/MovePathData.h"
#include "board/directs/ShuffleDirectData.h"

namespace kx {

namespace {
void AddFallPath(const BoardCell& cell, MovePathList& paths) {
    BlockMovePath& path = paths.NextPath();
    path.SetSnapshot(BlockSnapshot::Create(cell, 0.0f));
    path.CopySegments(cell.FallPath);
}
}  // namespace

void AddFullStepDownPaths(const BoardModel& board, DirectFullStepDownData& record) {
    // Both loops start at 0 rather than at ActiveX0 and ActiveY0, which takes in the cells before
    // the window.
    for (std::int32_t x = 0; x < board.ActiveX1; ++x) {
        for (std::int32_t y = 0; y < board.ActiveY1; ++y) {
            if (const BoardCell* cell = board.GetCell(x, y)) {
                AddFallPath(*cell, record.Paths);
            }
        }
    }
}

void AddMovingWalkPaths(const BoardModel& board, DirectMovingWalkData& record) {
    for (std::int32_t x = board.ActiveX0; x < board.ActiveX1; ++x) {
        for (std::int32_t y = board.ActiveY0; y < board.ActiveY1; ++y) {
            const BoardCell* cell = board.GetCell(x, y);
            // A cell without recorded moves gets no path, unlike in the full step-down above.
            if (cell != nullptr && cell->GetFallPathCount() > 0) {
                AddFallPath(*cell, record.Paths);
            }
        }
    }
}

void AddShuffleBlocks(const BoardModel& board, DirectShuffleData& record) {
    for (std::int32_t x = board.ActiveX0; x < board.ActiveX1; ++x) {
        for (std::int32_t y = board.ActiveY0; y < board.ActiveY1; ++y) {
            const BoardCell* cell = board.GetCell(x, y);
            if (cell != nullptr && cell->IsSelectable()) {
                record.Blocks.push_back(BlockSnapshot::Create(*cell, 0.0f));
            }
        }
    }
}

float StepDownTimeScaleFor(std::int32_t stepDownCount, float addPerStepDown, float maxAdd) {
    // The cap applies to the added part, not to the result: with 0.1 per step and a cap of 0.5, 3
    // steps give 1.3 and 8 steps give 1.5.
    return 1.0f + std::min(maxAdd, addPerStepDown * static_cast<float>(stepDownCount));
}

}  // namespace kx
