/*
 * Declares the hint state, which has no fields because the actor holds the running animation.
 */
#pragma once

#include "boardview/actions/BlockActionState.h"

namespace kx {

// The hint wobble; runs until replaced.
class BlockActionState_PossibleSwap final : public BlockActionState {
public:
    BlockActionState_PossibleSwap() : BlockActionState(BlockActionStateType::PossibleSwap) {}
    // The hint does not count as busy, however long it runs.
    bool IsBusy() const override { return false; }

protected:
    bool HandleParam(BlockActionParam* record) override;
    void OnExit() override;
    void OnUpdate() override;
};

}  // namespace kx
