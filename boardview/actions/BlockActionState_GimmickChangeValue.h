#pragma once

#include "boardview/actions/BlockActionState.h"

namespace kx {

// The damage clip of a gimmick whose value changes.
class BlockActionState_GimmickChangeValue final : public BlockActionState {
public:
    BlockActionState_GimmickChangeValue() : BlockActionState(BlockActionStateType::GimmickChangeValue) {}
    bool IsBusy() const override { return false; }

protected:
    bool HandleParam(BlockActionParam* record) override;
    void OnExit() override;
    void OnUpdate() override;

private:
    float clipLength_ = 0.0f;
};

}  // namespace kx
