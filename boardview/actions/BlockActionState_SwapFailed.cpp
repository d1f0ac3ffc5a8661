#include "boardview/actions/BlockActionState_SwapFailed.h"

#include "boardview/actions/BlockActionParam.h"
#include "boardview/actors/IngameBlockActor.h"
#include "boardview/tuning/BoardViewTuning.h"

namespace kx {
namespace {
// Above every neighbour's row depth, so the nudging block overlaps the one it pushes against.
constexpr int kRaisedDepth = 1217;
}  // namespace

bool BlockActionState_SwapFailed::HandleParam(BlockActionParam* record) {
    auto* param = dynamic_cast<BlockActionParam_SwapFailed*>(record);
    if (param == nullptr) {
        return false;
    }
    fromX_ = param->fromX;
    fromY_ = param->fromY;
    toX_ = param->toX;
    toY_ = param->toY;
    const float factor = BoardViewTuning().m_BlockSwapFailedMoveFactor;
    // Rows grow downward, the view's local y grows upward.
    const float nudgeX = (toX_ - fromX_) * factor;
    const float nudgeY = -(toY_ - fromY_) * factor;
    actor_->PlayReserveSwapNudge(param->duration, nudgeX, nudgeY);
    endTime_ = param->duration;
    raiseDepth_ = param->raiseDepth;
    if (raiseDepth_) {
        actor_->AddViewDepth(kRaisedDepth);
    }
    return true;
}

void BlockActionState_SwapFailed::OnExit() {
    actor_->ResetViewDepth();
}

void BlockActionState_SwapFailed::OnUpdate() {
    if (GetElapsed() >= endTime_) {
        Finish();
    }
}

}  // namespace kx
