/*
 * Slides the first block onto the second's cell, waits out the swap time, then takes both actors
 * off the board and plays the merge effect. The two snapshots are held from begin to finish
 * because the step needs their ids and cells after the record is gone.
 */
#include "boardview/directs/MergeSuccessDirect.h"

#include "board/directs/SnapshotDirectData.h"
#include "boardview/actors/IngameBlockActor.h"
#include "boardview/actors/RenderBlockPool.h"
#include "boardview/tuning/BoardViewTuning.h"

namespace kx {

bool MergeSuccessDirect::OnBegin(DirectData& record) {
    auto& data = static_cast<DirectMergeSuccessData&>(record);
    // Taken over: the record is pooled before the finish hook, which gives them back.
    first_ = std::move(data.First);
    second_ = std::move(data.Second);
    swapTime_ = BoardViewTuning().m_SpecialBlockMergeSwapTime;
    // The step dereferences both snapshots, so a record lacking either is refused here.
    if (!first_ || !second_) {
        return false;
    }
    // Without an actor there is no slide, but the wait and the merge effect still follow.
    if (IngameBlockActor* actor = GetActor(first_->BlockId)) {
        StartSwapAction(*actor, first_->Position.X, first_->Position.Y, second_->Position.X,
                        second_->Position.Y, 0.0f, swapTime_, true, false);
    }
    return true;
}

void MergeSuccessDirect::OnStep() {
    if (Elapsed() < swapTime_) {
        return;
    }
    RenderBlockPool* pool = Context().blockPool;
    for (const BlockSnapshot* snapshot : {first_.get(), second_.get()}) {
        if (IngameBlockActor* actor = GetActor(snapshot->BlockId)) {
            actor->SnapToCell();
        }
        if (pool != nullptr) {
            pool->ResetActorById(snapshot->BlockId);
        }
    }
    PlayMergeCompleteEffect(*first_, *second_);
    Finish();
}

void MergeSuccessDirect::OnFinish() {
    BlockSnapshot::Release(std::move(first_));
    BlockSnapshot::Release(std::move(second_));
}

}  // namespace kx
