/*
 * Plays a gimmick's damage clip: HandleParam starts it and stores its length, OnUpdate finishes
 * once the elapsed time exceeds that length, and OnExit stops the animation.
 */
#include "boardview/actions/BlockActionState_GimmickChangeValue.h"

#include "boardview/actions/BlockActionParam.h"
#include "boardview/actors/IngameBlockActor.h"
#include "foundation/display/UIDisplayUtil.h"

namespace kx {

bool BlockActionState_GimmickChangeValue::HandleParam(BlockActionParam* record) {
    // Only the record's type matters here; no value is read from it.
    if (dynamic_cast<BlockActionParam_GimmickChangeValue*>(record) == nullptr) {
        return false;
    }
    // MaxCount selects no merge level: the gimmick's own object plays.
    const BlockObjectType kind =
        UIDisplayUtil::GetBlockObjectType(actor_->type, actor_->extType, VezidErereBlockType::MaxCount);
    actor_->PlayObjectAnimation(kind, BlockAnimationType::Damage, 1.0f, true);
    clipLength_ = actor_->GetObjectAnimationLength(kind, BlockAnimationType::Damage);
    return true;
}

void BlockActionState_GimmickChangeValue::OnExit() {
    actor_->StopAnimation();
}

void BlockActionState_GimmickChangeValue::OnUpdate() {
    // The comparison is strict, so a clip of length 0 ends as soon as time has passed.
    if (GetElapsed() > clipLength_) {
        Finish();
    }
}

}  // namespace kx
