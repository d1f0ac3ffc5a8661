#pragma once

#include <cstdint>
#include <vector>

#include "board/FallPathSegment.h"
#include "boardview/actions/BlockActionState.h"
#include "boardview/moves/BoardMoveUtil.h"

namespace kx {

// Carries a block along its moving-walk hops: a wait, every hop within one hop time, pipe-mouth scaling and
// the shrink through hidden cells, then a short end delay. The logic waits for it.
class BlockActionState_MovingwalkMove final : public BlockActionState {
public:
    enum class MovingWalkPhase { Wait = 0, Moving = 1, EndDelay = 2 };

    BlockActionState_MovingwalkMove() : BlockActionState(BlockActionStateType::MovingwalkMove) {}

protected:
    bool HandleParam(BlockActionParam* record) override;
    void OnExit() override;
    void OnUpdate() override;

private:
    bool Hop(float t);
    void PipeScale(const FallPathSegment& segment, float progress);

    MovingWalkPhase phase_ = MovingWalkPhase::Wait;
    float secondsPerTurn_ = 0.0f;
    // A copy of the path: the direct's record may go back to its pool while the block still moves.
    std::vector<FallPathSegment> ownSegments_;
    const std::vector<FallPathSegment>* segments_ = nullptr;
    BoardVector entryPoint_;
    BoardVector exitPoint_;
    std::int32_t lastScaleTurn_ = -1;
};

}  // namespace kx
