#pragma once

#include "boardview/actions/BlockActionState.h"

namespace kx {

// A refused swap: the view nudges toward the neighbour and back; the position is never set.
class BlockActionState_SwapFailed final : public BlockActionState {
public:
    BlockActionState_SwapFailed() : BlockActionState(BlockActionStateType::SwapFailed) {}
    bool IsBusy() const override { return false; }

protected:
    bool HandleParam(BlockActionParam* record) override;
    void OnExit() override;
    void OnUpdate() override;

private:
    float fromX_ = 0.0f, fromY_ = 0.0f, toX_ = 0.0f, toY_ = 0.0f;
    float endTime_ = 0.0f;
    bool raiseDepth_ = false;
};

}  // namespace kx
