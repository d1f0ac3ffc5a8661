/*
 * Moves a block to another cell in three timed stages: an optional start delay, a straight slide
 * and a freeze on arrival. HandleParam turns the duration into a speed and raises the block if
 * asked. OnUpdate steps through the stages and calls Finish only after the freeze, and OnExit
 * resets the depth.
 */
#include "boardview/actions/BlockActionState_SwapSuccess.h"

#include <cmath>
#include <numbers>

#include "boardview/actions/BlockActionParam.h"
#include "boardview/actors/IngameBlockActor.h"
#include "boardview/tuning/BoardViewTuning.h"

namespace kx {
namespace {
constexpr int kRaisedDepth = 50;
}  // namespace

bool BlockActionState_SwapSuccess::HandleParam(BlockActionParam* record) {
    auto* param = dynamic_cast<BlockActionParam_SwapSuccess*>(record);
    if (param == nullptr) {
        return false;
    }
    fromX_ = param->fromX;
    fromY_ = param->fromY;
    toX_ = param->toX;
    toY_ = param->toY;
    // A zero duration arrives on the first step instead of dividing by zero.
    speed_ = param->duration > 0.0f ? 1.0f / param->duration : 0.0f;
    scaleBump_ = param->raiseDepth;
    if (scaleBump_) {
        actor_->AddViewDepth(kRaisedDepth);
    }
    delay_ = param->delay;
    waiting_ = delay_ > 0.0f;
    phase_ = SwapSuccessPhase::UpdateMove;
    return true;
}

void BlockActionState_SwapSuccess::OnExit() {
    actor_->ResetViewDepth();
}

void BlockActionState_SwapSuccess::OnUpdate() {
    const GamePropertyValues& tuning = BoardViewTuning();
    if (phase_ == SwapSuccessPhase::EndDelay) {
        // The clock keeps running through arrival, so the freeze is measured from arrivalTime_:
        // arriving at 0.3 with a freeze of 0.1 finishes at 0.4.
        if (GetElapsed() - arrivalTime_ >= tuning.m_BlockSwapSuccessEndFreezeTime) {
            Finish();
        }
        return;
    }
    if (waiting_) {
        if (GetElapsed() < delay_) {
            return;
        }
        waiting_ = false;
        ResetElapsed();
    }
    const float t = speed_ > 0.0f ? GetElapsed() * speed_ : 1.0f;
    if (t >= 1.0f) {
        actor_->SetBoardPosition(toX_, toY_);
        actor_->SetViewScale(1.0f);
        arrivalTime_ = GetElapsed();
        phase_ = SwapSuccessPhase::EndDelay;
        return;
    }
    actor_->SetBoardPosition(fromX_ + (toX_ - fromX_) * t, fromY_ + (toY_ - fromY_) * t);
    if (scaleBump_) {
        // Half a sine wave: the scale starts at 1, peaks at t = 0.5 and falls back, so a maximum
        // of 1.2 gives 1 + 1 * 0.2 = 1.2 halfway.
        actor_->SetViewScale(1.0f + std::sin(t * std::numbers::pi_v<float>) *
                                        (tuning.m_BlockSwapMoveMaxScale - 1.0f));
    }
}

}  // namespace kx
