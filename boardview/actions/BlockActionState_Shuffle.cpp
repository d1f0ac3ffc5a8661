/*
 * Moves a block between two board positions on one elapsed clock: HandleParam copies the request
 * and arms the delay, and OnUpdate waits it out, then interpolates until arrival calls Finish. The
 * clock restarts after the delay, so progress counts glide time only. The depth added on entry is
 * undone in OnExit.
 */
#include "boardview/actions/BlockActionState_Shuffle.h"

#include "boardview/actions/BlockActionParam.h"
#include "boardview/actors/IngameBlockActor.h"
#include "boardview/tuning/BoardViewTuning.h"

namespace kx {

namespace {
// Added to the draw order so a gliding block stays above the resting ones.
constexpr int kDepthAboveBlocks = 11;
}  // namespace

bool BlockActionState_Shuffle::HandleParam(BlockActionParam* record) {
    auto* param = dynamic_cast<BlockActionParam_Shuffle*>(record);
    if (param == nullptr) {
        return false;
    }
    fromX_ = param->fromX;
    fromY_ = param->fromY;
    destX_ = param->destX;
    destY_ = param->destY;
    deltaX_ = destX_ - fromX_;
    deltaY_ = destY_ - fromY_;
    // A zero glide time arrives on the first step.
    invDestTime_ = param->moveToDestTime > 0.0f ? 1.0f / param->moveToDestTime : 1.0e6f;
    destDelay_ = param->destDelay;
    phase_ = ShufflePhase::DelayDest;
    actor_->AddViewDepth(param->order + kDepthAboveBlocks);
    return true;
}

void BlockActionState_Shuffle::OnExit() {
    actor_->ResetViewDepth();
}

void BlockActionState_Shuffle::OnUpdate() {
    if (phase_ == ShufflePhase::DelayDest) {
        if (GetElapsed() >= destDelay_) {
            ResetElapsed();
            phase_ = ShufflePhase::Dest;
        }
        return;
    }
    if (phase_ != ShufflePhase::Dest) {
        return;
    }
    const float progress = GetElapsed() * invDestTime_;
    if (progress >= 1.0f) {
        actor_->SetBoardPosition(destX_, destY_);
        Finish();
        return;
    }
    // The curve shapes only the position, while arrival is judged on raw progress. Gliding from x
    // 2 to 6, a curve value of 0.25 gives 2 + 4 * 0.25 = 3.
    const float k = BoardViewTuning().m_BlockShuffleMoveAnim.Evaluate(progress);
    actor_->SetBoardPosition(fromX_ + deltaX_ * k, fromY_ + deltaY_ * k);
}

}  // namespace kx
