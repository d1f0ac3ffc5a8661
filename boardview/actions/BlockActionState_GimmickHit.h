#pragma once

#include "boardview/actions/BlockActionState.h"

namespace kx {

// One hit clip of a gimmick, chosen by the hit index.
class BlockActionState_GimmickHit final : public BlockActionState {
public:
    BlockActionState_GimmickHit() : BlockActionState(BlockActionStateType::GimmickHit) {}
    bool IsBusy() const override { return false; }

protected:
    bool HandleParam(BlockActionParam* record) override;
    void OnExit() override;
    void OnUpdate() override;

private:
    int hitIndex_ = 0;
    float clipLength_ = 0.0f;
    bool waiting_ = true;
};

}  // namespace kx
