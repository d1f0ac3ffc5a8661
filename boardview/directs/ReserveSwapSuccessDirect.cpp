/*
 * Exchanges the cells of two actors in the pool, places each at its new board position and clears
 * its reserved-swap state, all within the begin.
 */
#include "boardview/directs/ReserveSwapSuccessDirect.h"

#include "board/directs/NoticeDirectData.h"
#include "boardview/actors/IngameBlockActor.h"
#include "boardview/actors/RenderBlockPool.h"

namespace kx {

bool ReserveSwapSuccessDirect::OnBegin(DirectData& record) {
    const auto& swap = static_cast<const DirectReserveSwapSuccessData&>(record);
    IngameBlockActor* first = GetActor(swap.BlockId1);
    IngameBlockActor* second = GetActor(swap.BlockId2);
    if (first == nullptr || second == nullptr) {
        return false;
    }
    // Both cells are copied before either actor is moved, so the second one's target cannot depend
    // on what the first move changed.
    const int x1 = first->cellX, y1 = first->cellY;
    const int x2 = second->cellX, y2 = second->cellY;
    Context().blockPool->SetActorAt(first, x2, y2);
    Context().blockPool->SetActorAt(second, x1, y1);
    first->SetBoardPosition(static_cast<float>(x2), static_cast<float>(y2));
    first->ResetReserveSwap();
    second->SetBoardPosition(static_cast<float>(x1), static_cast<float>(y1));
    second->ResetReserveSwap();
    return true;
}

}  // namespace kx
