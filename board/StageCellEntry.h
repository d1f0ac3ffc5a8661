#pragma once

#include <cstdint>
#include <optional>

#include "board/kinds/BlockKinds.h"

namespace kx {

// The board reads the stage layout through these plain records; the stage setup fills them from the tables.
struct StageBlockEntry {
    kx::BlockType BlockType = kx::BlockType::None;
    kx::GimmickType GimmickType = kx::GimmickType::None;
    kx::PropType PropType = kx::PropType::None;
    std::int32_t HP = 0;
    std::int32_t Value01 = 0;
    std::int32_t Value02 = 0;
    std::int32_t Value03 = 0;
    std::int32_t PropHP = 0;
    float Chance = 0.0f;
};

struct StageCellEntry {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    kx::BlockType BlockType = kx::BlockType::None;
    kx::GimmickType GimmickType = kx::GimmickType::None;
    kx::PropType PropType = kx::PropType::None;
    std::int32_t HP = 0;
    std::int32_t Value01 = 0;
    std::int32_t Value02 = 0;
    std::int32_t Value03 = 0;
    std::int32_t PropHP = 0;
    std::optional<StageBlockEntry> SpawnBlock;  // honoured by the board set-up when present
};

// A portal pair of the stage layout.
struct StageRectEntry {
    std::int32_t SrcX = 0;
    std::int32_t SrcY = 0;
    std::int32_t DestX = 0;
    std::int32_t DestY = 0;
};

}  // namespace kx
