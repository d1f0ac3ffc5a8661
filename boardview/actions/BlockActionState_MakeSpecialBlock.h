#pragma once

#include "boardview/actions/BlockActionParam.h"
#include "boardview/actions/BlockActionState.h"

namespace kx {

// Gathers a matched block into the cell of the block being made. The maker then hands over to the
// level count-up; the others vanish after this frame's ticks.
class BlockActionState_MakeSpecialBlock final : public BlockActionState {
public:
    BlockActionState_MakeSpecialBlock() : BlockActionState(BlockActionStateType::MakeSpecialBlock) {}
    enum class MakeSpecialBlockPhase { WaitDelay = 0, MoveToTarget = 1, MakeSpecialBlockAnim = 2 };
    bool IsBusy() const override { return busy_; }

protected:
    bool HandleParam(BlockActionParam* record) override;
    void OnExit() override;
    void OnUpdate() override;

private:
    void Arrive();

    MakeSpecialBlockPhase phase_ = MakeSpecialBlockPhase::WaitDelay;
    bool makesBlock_ = false;
    float delay_ = 0.0f;
    float moveTime_ = 0.0f;
    bool busy_ = true;
    RenderBlockPool* pool_ = nullptr;
    BlockCreateSpec spec_;
    MakeSpecialBlockCallback onMade_;
    float clipWait_ = 0.0f;
    float speed_ = 0.0f;
    float targetX_ = 0.0f, targetY_ = 0.0f;
    float sourceX_ = 0.0f, sourceY_ = 0.0f;
};

}  // namespace kx
