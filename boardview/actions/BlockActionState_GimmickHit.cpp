/*
 * Plays one hit clip on the actor: HandleParam picks and starts it, and OnUpdate finishes the
 * state when the clip's length has elapsed.
 */
#include "boardview/actions/BlockActionState_GimmickHit.h"

#include "boardview/actions/BlockActionParam.h"
#include "boardview/actors/IngameBlockActor.h"

namespace kx {

bool BlockActionState_GimmickHit::HandleParam(BlockActionParam* record) {
    auto* param = dynamic_cast<BlockActionParam_GimmickHit*>(record);
    if (param == nullptr) {
        return false;
    }
    hitIndex_ = param->hitIndex;
    clipLength_ = 0.0f;
    actor_->StopAnimation();
    // Any index other than 1 or 2, including 0, plays Hit03.
    const BlockAnimationType clip = hitIndex_ == 1   ? BlockAnimationType::Hit01
                                    : hitIndex_ == 2 ? BlockAnimationType::Hit02
                                                     : BlockAnimationType::Hit03;
    actor_->PlayAnimationAll(clip, 1.0f, true);
    clipLength_ = actor_->GetAnimationLengthAll(clip);
    waiting_ = true;
    return true;
}

void BlockActionState_GimmickHit::OnExit() {}

void BlockActionState_GimmickHit::OnUpdate() {
    if (waiting_ && GetElapsed() >= clipLength_) {
        // Cleared before Finish so that further updates cannot finish the same hit twice.
        waiting_ = false;
        Finish();
    }
}

}  // namespace kx
