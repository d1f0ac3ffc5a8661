#pragma once

#include <vector>

#include "foundation/kinds/ViewKinds.h"

namespace kx {

class BoardModel;

// What a stage's presentation must be ready to draw, read from its board at set-up: the coloured block,
// every merge level (any match can lead to any of them), and the gimmicks and props the board holds.
struct StageBlockKinds {
    // Block kinds first, then prop kinds, as a block shows its block object before its prop.
    std::vector<BlockObjectType> kinds;
    // How many cells of the board hold each kind, in the order of kinds.
    std::vector<int> counts;
    // The views the board's window (with its margin rows) shows at once.
    int viewCount = 0;

    static StageBlockKinds Of(const BoardModel& board);
    int CountOf(BlockObjectType kind) const;
};

}  // namespace kx
