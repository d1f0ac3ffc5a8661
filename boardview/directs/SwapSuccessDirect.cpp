/*
 * Starts a swap action on both actors and registers each in the pool at the other's old cell, then
 * adds the trail and sound. The pool holds the new cells at once, while the views only travel
 * there over the move time. If either actor is missing, begin returns false with nothing changed.
 */
#include "boardview/directs/SwapSuccessDirect.h"

#include "board/directs/NoticeDirectData.h"
#include "boardview/actors/IngameBlockActor.h"
#include "boardview/actors/RenderBlockPool.h"
#include "boardview/directs/IDirectEffectPlayer.h"
#include "boardview/tuning/BoardViewTuning.h"

namespace kx {

bool SwapSuccessDirect::OnBegin(DirectData& record) {
    const auto& swap = static_cast<const DirectSwapSuccessData&>(record);
    IngameBlockActor* first = GetActor(swap.BlockId1);
    IngameBlockActor* second = GetActor(swap.BlockId2);
    if (first == nullptr || second == nullptr) {
        return false;
    }
    // Both cells are saved before either actor is registered anew, so the second move still gets
    // the first block's old cell.
    const int x1 = first->cellX, y1 = first->cellY;
    const int x2 = second->cellX, y2 = second->cellY;
    const float moveTime = BoardViewTuning().m_BlockSwapMoveTime;

    StartSwapAction(*first, x1, y1, x2, y2, 0.0f, moveTime, true, false);
    Context().blockPool->SetActorAt(first, x2, y2);
    StartSwapAction(*second, x2, y2, x1, y1, 0.0f, moveTime, false, false);
    Context().blockPool->SetActorAt(second, x1, y1);

    // Both views still stand on their old cells, so the trail runs from the first block's old cell.
    if (Context().effects != nullptr) {
        Context().effects->PlayBlockSwapMove(first->GetViewWorldPosition(), second->GetViewWorldPosition(),
                                             moveTime);
    }
    PlaySound(IngameSoundType::Common_SwapSuccess);
    return true;
}

}  // namespace kx
