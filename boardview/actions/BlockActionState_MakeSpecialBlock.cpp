/*
 * Slides a block to the cell of the block being made and then either removes it or announces the
 * new block. HandleParam copies the record and fixes both ends of the slide, and OnUpdate waits
 * out the delay, moves the actor and calls Arrive. There the paths part: a block that does not
 * make the special one is marked for removal and finishes, while the maker fires the sound, effect
 * and callback and finishes on a later update.
 */
#include "boardview/actions/BlockActionState_MakeSpecialBlock.h"

#include "boardview/actors/IngameBlockActor.h"
#include "boardview/actors/RenderBlockPool.h"
#include "boardview/feedback/IIngameEffectManager.h"
#include "boardview/feedback/IIngameSoundSystem.h"

namespace kx {

bool BlockActionState_MakeSpecialBlock::HandleParam(BlockActionParam* record) {
    auto* param = dynamic_cast<BlockActionParam_MakeSpecialBlock*>(record);
    if (param == nullptr) {
        return false;
    }
    delay_ = param->delay;
    moveTime_ = param->moveTime;
    pool_ = param->pool;
    spec_ = param->createSpec;
    makesBlock_ = param->makesBlock;
    onMade_ = param->onMade;

    sourceX_ = static_cast<float>(actor_->cellX);
    sourceY_ = static_cast<float>(actor_->cellY);
    // The target defaults to the block's own cell, so with a BlockId of 0, no pool or no such
    // actor the block waits and moves in place. Only coordinates are kept, so the target actor is
    // not needed during the slide.
    targetX_ = sourceX_;
    targetY_ = sourceY_;
    const IngameBlockActor* target =
        (spec_.BlockId != 0 && pool_ != nullptr) ? pool_->GetActor(spec_.BlockId) : nullptr;
    if (target != nullptr) {
        targetX_ = static_cast<float>(target->cellX);
        targetY_ = static_cast<float>(target->cellY);
    }
    phase_ = MakeSpecialBlockPhase::WaitDelay;
    // A zero move time arrives on the first step instead of dividing by zero.
    speed_ = moveTime_ > 0.0f ? 1.0f / moveTime_ : 0.0f;
    // Set again for each run, because Arrive clears it for a maker.
    busy_ = true;
    return true;
}

void BlockActionState_MakeSpecialBlock::OnExit() {
    // Drops the borrowed pool pointer and the callback, along with whatever the callback holds, so
    // that nothing outlasts the action.
    pool_ = nullptr;
    spec_ = BlockCreateSpec{};
    onMade_ = nullptr;
}

void BlockActionState_MakeSpecialBlock::OnUpdate() {
    switch (phase_) {
        case MakeSpecialBlockPhase::WaitDelay:
            if (GetElapsed() > delay_) {
                ResetElapsed();
                phase_ = MakeSpecialBlockPhase::MoveToTarget;
            }
            break;
        case MakeSpecialBlockPhase::MoveToTarget: {
            // With a move time of 0.25 the speed is 4, so 0.1 elapsed gives t = 0.4, two fifths of
            // the way.
            const float t = speed_ > 0.0f ? GetElapsed() * speed_ : 1.0f;
            if (t < 1.0f) {
                actor_->SetBoardPosition(sourceX_ + (targetX_ - sourceX_) * t,
                                         sourceY_ + (targetY_ - sourceY_) * t);
            } else {
                Arrive();
            }
            break;
        }
        case MakeSpecialBlockPhase::MakeSpecialBlockAnim:
            if (GetElapsed() >= clipWait_) {
                Finish();
            }
            break;
    }
}

void BlockActionState_MakeSpecialBlock::Arrive() {
    if (!makesBlock_) {
        actor_->SnapToCell();
        // Reset only after every actor of this frame has ticked: others may still read this one.
        if (pool_ != nullptr) {
            pool_->MarkForRemoval(actor_->GetBlockId());
        }
        Finish();
        return;
    }
    // The actor must be on the target before the effect reads its world position.
    actor_->SetBoardPosition(targetX_, targetY_);
    if (soundSystem_ != nullptr) {
        soundSystem_->Play(IngameSoundType::Block_MakeSpecialBlock);
    }
    if (effectManager_ != nullptr) {
        effectManager_->PlayBlockMakeSpecialBlock(actor_->GetViewWorldPosition());
    }
    if (onMade_) {
        onMade_(actor_->GetBlockId(), spec_.BlockType, spec_.GimmickType, spec_.PropType, spec_.GimmickHp,
                spec_.PropHp, spec_.Level, spec_.Value2, spec_.Value3, spec_.Level, spec_.Value2,
                spec_.Value3);
    }
    clipWait_ = 0.0f;
    // From here the maker no longer counts as busy, though the state itself ends only on a later
    // update.
    busy_ = false;
    ResetElapsed();
    phase_ = MakeSpecialBlockPhase::MakeSpecialBlockAnim;
}

}  // namespace kx
