#pragma once

#include <cstdint>
#include <vector>

#include "board/BlockSpawnEntry.h"
#include "board/kinds/CellLayoutKinds.h"

namespace kx {

// A weighted spawn table: the board's Global one, or a Manual one for the supply position (X, Y).
class BlockSpawnRule {
public:
    BlockSpawnRule();

    SpawnMode Mode = SpawnMode::Global;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    float TotalRate = 0.0f;  // refreshed by ResetState
    std::vector<BlockSpawnEntry> Entries;

    bool Init(SpawnMode mode, std::int32_t x, std::int32_t y);
    // Refuses entries without a block type or with rate 0.
    bool AddEntry(SpawnMode mode, BlockType blockType, GimmickType gimmickType, PropType propType,
                  std::int32_t gimmickHp, std::int32_t propHp, std::int32_t level, std::int32_t value2,
                  std::int32_t value3, float rate);
    void Clear() { Entries.clear(); }
    void ResetState();
};

}  // namespace kx
