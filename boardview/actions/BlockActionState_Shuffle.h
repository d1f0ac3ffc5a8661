#pragma once

#include "boardview/actions/BlockActionState.h"

namespace kx {

// Glides a shuffled block from its old cell to its new one after its stagger delay, drawn above the blocks
// that start later.
class BlockActionState_Shuffle final : public BlockActionState {
public:
    enum class ShufflePhase { Forward = 0, DelayDest = 1, Dest = 2 };

    BlockActionState_Shuffle() : BlockActionState(BlockActionStateType::Shuffle) {}

protected:
    bool HandleParam(BlockActionParam* record) override;
    void OnExit() override;
    void OnUpdate() override;

private:
    ShufflePhase phase_ = ShufflePhase::DelayDest;
    float fromX_ = 0.0f, fromY_ = 0.0f, destX_ = 0.0f, destY_ = 0.0f;
    float deltaX_ = 0.0f, deltaY_ = 0.0f;
    float invDestTime_ = 0.0f;
    float destDelay_ = 0.0f;
};

}  // namespace kx
