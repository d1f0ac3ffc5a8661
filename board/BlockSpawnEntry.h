/*
 * Describes one block that a spawn can produce, next to its mode and rate. BoardCell::ResetToBlock
 * turns an entry into the block of a cell, and a cell can hold an entry of its own in SpawnEntry.
 */
#pragma once

#include <cstdint>

#include "board/kinds/BlockKinds.h"
#include "board/kinds/CellLayoutKinds.h"

namespace kx {

// One weighted entry of a spawn table.
struct BlockSpawnEntry {
    SpawnMode Mode = SpawnMode::Global;
    kx::BlockType BlockType = kx::BlockType::None;
    kx::GimmickType GimmickType = kx::GimmickType::None;
    kx::PropType PropType = kx::PropType::None;
    std::int32_t GimmickHp = 0;
    std::int32_t PropHp = 0;
    std::int32_t Level = 0;
    std::int32_t Value2 = 0;
    std::int32_t Value3 = 0;
    float Rate = 0.0f;
    bool Forced = false;  // came from the stage-start queue

    // propHp stands before level here but last in BlockCreateSpec::Set; swapped integers would
    // compile unnoticed.
    void Set(SpawnMode mode, kx::BlockType blockType, kx::GimmickType gimmickType, kx::PropType propType,
             std::int32_t gimmickHp, std::int32_t propHp, std::int32_t level, std::int32_t value2,
             std::int32_t value3, float rate) {
        Mode = mode;
        BlockType = blockType;
        GimmickType = gimmickType;
        PropType = propType;
        GimmickHp = gimmickHp;
        PropHp = propHp;
        Level = level;
        Value2 = value2;
        Value3 = value3;
        Rate = rate;
        // Forced has to be set after this call.
        Forced = false;
    }
};

}  // namespace kx
