#pragma once

#include <cstdint>

#include "board/kinds/BlockKinds.h"

namespace kx {

// What the board rules read and count in the stage being played; the in-game session implements it.
// Missions are those of the current round, addressed by index (-1: none).
class IBoardRulesSession {
public:
    virtual ~IBoardRulesSession() = default;

    virtual std::int32_t FindMissionIndex(BlockType blockType, GimmickType gimmickType, PropType propType,
                                          std::int32_t level) const = 0;
    virtual bool IsMissionComplete(std::int32_t index) const = 0;
    // False when the mission is complete already.
    virtual bool TryIncMissionCount(std::int32_t index) = 0;
    // The merge level the mission asks for; 0 when it asks for none.
    virtual std::int32_t GetMissionMergeLevel(std::int32_t index) const = 0;

    virtual void IncChainStep() = 0;
    virtual std::int64_t GetBlockPoint(std::int32_t level) const = 0;
    virtual void AddScore(std::int64_t points) = 0;
    virtual std::int64_t GetScore() const = 0;
    // True only in the finish-time phase.
    virtual bool TryAddRewardMaterial(std::int32_t amount) = 0;
    virtual bool IsFinishTime() const = 0;
    // The chance that a pattern of newly spawned blocks is re-rolled (ExistMatchingBlockInNewBlock).
    virtual float GetSpawnMatchChance() const = 0;
    virtual std::int32_t GetFieldLevel() const = 0;
};

}  // namespace kx
