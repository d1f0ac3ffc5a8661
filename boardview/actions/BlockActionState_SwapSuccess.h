#pragma once

#include "boardview/actions/BlockActionState.h"

namespace kx {

// Slides the block into its neighbour's cell, optionally swelling on the way, then holds still for the
// end freeze so the logic waits for both.
class BlockActionState_SwapSuccess final : public BlockActionState {
public:
    BlockActionState_SwapSuccess() : BlockActionState(BlockActionStateType::SwapSuccess) {}
    enum class SwapSuccessPhase { UpdateMove = 0, EndDelay = 1 };

protected:
    bool HandleParam(BlockActionParam* record) override;
    void OnExit() override;
    void OnUpdate() override;

private:
    float fromX_ = 0.0f, fromY_ = 0.0f, toX_ = 0.0f, toY_ = 0.0f;
    float speed_ = 0.0f;
    float delay_ = 0.0f;
    bool waiting_ = false;
    bool scaleBump_ = false;
    float arrivalTime_ = 0.0f;
    SwapSuccessPhase phase_ = SwapSuccessPhase::UpdateMove;
};

}  // namespace kx
