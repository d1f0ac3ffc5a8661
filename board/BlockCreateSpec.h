/*
 * Carries the kinds, hit points and level values of a block to be made as one plain value, so that
 * it can be stored in a request or a snapshot and compared whole. A fresh value describes no
 * block: its kinds are None and its numbers 0.
 */
#pragma once

#include <cstdint>

#include "board/kinds/BlockKinds.h"

namespace kx {

// The block that a match or a skill is to create.
struct BlockCreateSpec {
    std::uint32_t BlockId = 0;  // 0 until the resolver assigns the block that becomes the new one
    kx::BlockType BlockType = kx::BlockType::None;
    kx::GimmickType GimmickType = kx::GimmickType::None;
    kx::PropType PropType = kx::PropType::None;
    std::int32_t GimmickHp = 0;
    std::int32_t Level = 0;
    std::int32_t Value2 = 0;
    std::int32_t Value3 = 0;
    std::int32_t PropHp = 0;

    // Leaves BlockId alone, so an id given through SetBlockId survives a later Set.
    void Set(kx::BlockType blockType, kx::GimmickType gimmickType, kx::PropType propType,
             std::int32_t gimmickHp, std::int32_t level, std::int32_t value2, std::int32_t value3,
             std::int32_t propHp) {
        BlockType = blockType;
        GimmickType = gimmickType;
        PropType = propType;
        GimmickHp = gimmickHp;
        Level = level;
        Value2 = value2;
        Value3 = value3;
        PropHp = propHp;
    }
    void SetBlockId(std::uint32_t id) { BlockId = id; }
    void SetBlockType(kx::BlockType type) { BlockType = type; }
    void SetGimmickType(kx::GimmickType type) { GimmickType = type; }
    void SetPropType(kx::PropType type) { PropType = type; }
    void SetLevel(std::int32_t level) { Level = level; }

    // Compares BlockId too: the same block with id 0 and with id 5 is unequal.
    friend bool operator==(const BlockCreateSpec&, const BlockCreateSpec&) = default;
};

}  // namespace kx
