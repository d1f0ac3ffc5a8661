/*
 * Mixes the snapshots, then gives each block's actor a shuffle action that leads over the shared
 * centre to its snapshot's cell. The caller's vector is reordered in place but keeps its
 * snapshots.
 */
#include "boardview/directs/ScatterMoves.h"

#include <algorithm>
#include <utility>

#include "boardview/actions/BlockActionParam.h"
#include "boardview/actors/IngameBlockActor.h"
#include "boardview/actors/RenderBlockPool.h"
#include "boardview/tuning/BoardViewTuning.h"
#include "engine/Random.h"

namespace kx {

void ScatterBlocksToCells(std::vector<std::unique_ptr<BlockSnapshot>>& snapshots, RenderBlockPool& pool,
                          float centreX, float centreY, const ScatterTiming& timing) {
    const int count = static_cast<int>(snapshots.size());
    // Makes as many random swaps as there are snapshots; drawing the same index twice leaves the
    // order as it was.
    for (int i = 0; i < count; ++i) {
        const int a = engine::Random::Range(0, count);
        const int b = engine::Random::Range(0, count);
        std::swap(snapshots[static_cast<std::size_t>(a)], snapshots[static_cast<std::size_t>(b)]);
    }
    const GamePropertyValues& tuning = BoardViewTuning();
    for (int i = 0; i < count; ++i) {
        const BlockSnapshot* snapshot = snapshots[static_cast<std::size_t>(i)].get();
        IngameBlockActor* actor = snapshot != nullptr ? pool.GetActor(snapshot->BlockId) : nullptr;
        if (actor == nullptr) {
            break;
        }
        const float index = static_cast<float>(i);
        // The gap per block shrinks as the index grows, down to a limit. With interval 0.05,
        // weight 0.001 and maximum 0.03, index 10 waits (0.05 - 0.01) * 10 = 0.4 and index 40
        // waits (0.05 - 0.03) * 40 = 0.8.
        const float stagger =
            (tuning.m_BlockShuffleMoveInterval - std::min(tuning.m_BlockShuffleMoveIntervalMaxWeight,
                                                          tuning.m_BlockShuffleMoveIntervalWeight * index)) *
            index;
        auto* param = actor->GetActionParam<BlockActionParam_Shuffle>(BlockActionStateType::Shuffle);
        if (param == nullptr) {
            break;
        }
        // The last argument counts down from the list's size, so of 5 blocks the first gets 5 and
        // the last 1.
        param->Set(static_cast<float>(actor->cellX), static_cast<float>(actor->cellY),
                   static_cast<float>(snapshot->Position.X), static_cast<float>(snapshot->Position.Y),
                   centreX, centreY, timing.moveToCentreTime, timing.moveToDestTime,
                   timing.destDelay + stagger, count - i);
        actor->ChangeAction(BlockActionStateType::Shuffle, param, false);
        // Comes after the start cell has been read from the actor, since from here on the pool has
        // it at the destination.
        pool.SetActorAt(actor, snapshot->Position.X, snapshot->Position.Y);
    }
}

}  // namespace kx
