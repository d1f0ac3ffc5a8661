/*
 * Answers a reserved swap with a nudge of the first block toward the second and the wrong-swap
 * sound. Neither block changes its cell here.
 */
#include "boardview/directs/ReserveSwapDirect.h"

#include "board/directs/NoticeDirectData.h"
#include "boardview/actors/IngameBlockActor.h"
#include "boardview/tuning/BoardViewTuning.h"

namespace kx {

bool ReserveSwapDirect::OnBegin(DirectData& record) {
    const auto& swap = static_cast<const DirectReserveSwapData&>(record);
    // A record without a nudge succeeds silently.
    if (!swap.PlayNudge) {
        return true;
    }
    IngameBlockActor* first = GetActor(swap.BlockId1);
    IngameBlockActor* second = GetActor(swap.BlockId2);
    if (first == nullptr || second == nullptr) {
        return false;
    }
    const auto& tuning = BoardViewTuning();
    // The factor scales the cell distance: at 0.2, a second block one row below gives an offset of
    // 0 and -0.2.
    const float factor = tuning.m_BlockSwapReserveMoveFactor;
    // Rows grow downward, the view's local y grows upward.
    first->PlayReserveSwapNudge(tuning.m_BlockSwapReserveMoveTime,
                                static_cast<float>(second->cellX - first->cellX) * factor,
                                -static_cast<float>(second->cellY - first->cellY) * factor);
    PlaySound(IngameSoundType::Common_WrongSwap);
    return true;
}

}  // namespace kx
