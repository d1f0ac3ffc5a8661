/*
 * Fills a spawn table and sums its weights. AddEntry leaves TotalRate as it was, so ResetState has
 * to run after the entries change and before the total is read.
 */
#include "board/rules/BlockSpawnRule.h"

namespace kx {

BlockSpawnRule::BlockSpawnRule() {
    Entries.reserve(64);
}

bool BlockSpawnRule::Init(SpawnMode mode, std::int32_t x, std::int32_t y) {
    Mode = mode;
    X = x;
    Y = y;
    return true;
}

bool BlockSpawnRule::AddEntry(SpawnMode mode, BlockType blockType, GimmickType gimmickType, PropType propType,
                              std::int32_t gimmickHp, std::int32_t propHp, std::int32_t level,
                              std::int32_t value2, std::int32_t value3, float rate) {
    if (blockType == BlockType::None || rate == 0.0f) {
        return false;
    }
    Entries.emplace_back();
    Entries.back().Set(mode, blockType, gimmickType, propType, gimmickHp, propHp, level, value2, value3,
                       rate);
    return true;
}

// Sums from zero, so repeated calls do not accumulate: rates 1 and 3 give 4 each time, and an
// empty table gives 0.
void BlockSpawnRule::ResetState() {
    TotalRate = 0.0f;
    for (const BlockSpawnEntry& entry : Entries) {
        TotalRate += entry.Rate;
    }
}

}  // namespace kx
