/*
 * Tracks progress towards one mission target and decides whether a block or a merge level counts
 * for it. Setup normalises the kinds that Matches relies on, and TryIncCount raises the count
 * until IsComplete holds.
 */
#pragma once

#include <cstdint>

#include "board/kinds/BlockKinds.h"

namespace kx {

// One mission of a round: a kind of block to collect, or a merge level to reach, and how many.
class MissionEntry {
public:
    std::int32_t CurrentCount = 0;
    std::int32_t TargetCount = 0;
    kx::GimmickType GimmickType = kx::GimmickType::Normal;
    kx::PropType PropType = kx::PropType::None;
    VezidErereBlockType MergeLevel = VezidErereBlockType::VezidErereBlock0;
    kx::BlockType BlockType = kx::BlockType::None;

    void Setup(std::int32_t target, VezidErereBlockType mergeLevel, kx::BlockType blockType,
               kx::GimmickType gimmickType, kx::PropType propType);
    // A target of 0 or less is complete from the start, so TryIncCount then refuses at once.
    bool IsComplete() const { return CurrentCount >= TargetCount; }
    bool TryIncCount();
    bool Matches(kx::BlockType blockType, kx::GimmickType gimmickType, kx::PropType propType) const {
        // The first rule that applies decides alone: a prop mission ignores gimmick and colour,
        // and a gimmick mission ignores colour.
        if (PropType != kx::PropType::None) {
            return propType == PropType;
        }
        if (ToInt(GimmickType) >= ToInt(kx::GimmickType::G_RoundWall)) {
            return gimmickType == GimmickType;
        }
        return IsColourBlockType(BlockType) && blockType == BlockType;
    }
    bool MatchesMergeLevel(VezidErereBlockType level) const {
        if (level == VezidErereBlockType::VezidErereBlock0 ||
            MergeLevel == VezidErereBlockType::VezidErereBlock0) {
            return false;
        }
        // Higher levels count too: a mission for level 3 accepts 3 and 5 but not 2.
        return MergeLevel <= level && MergeLevel != VezidErereBlockType::MaxCount;
    }
};

}  // namespace kx
