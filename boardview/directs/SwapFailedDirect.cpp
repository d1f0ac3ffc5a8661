/*
 * Plays a refused swap: each actor gets an action toward the other's cell, together with a trail
 * and the wrong-swap sound. No cell is reassigned here, so both blocks keep their places on the
 * board. If either actor is missing, begin returns false before anything has started.
 */
#include "boardview/directs/SwapFailedDirect.h"

#include "board/directs/NoticeDirectData.h"
#include "boardview/actions/BlockActionParam.h"
#include "boardview/actors/IngameBlockActor.h"
#include "boardview/directs/IDirectEffectPlayer.h"
#include "boardview/tuning/BoardViewTuning.h"

namespace kx {
namespace {

void StartSwapFailedAction(IngameBlockActor& actor, int toX, int toY, float duration, bool raiseDepth) {
    auto* param = actor.GetActionParam<BlockActionParam_SwapFailed>(BlockActionStateType::SwapFailed);
    // An actor that offers no parameter for this action is left as it is.
    if (param == nullptr) {
        return;
    }
    param->fromX = static_cast<float>(actor.cellX);
    param->fromY = static_cast<float>(actor.cellY);
    param->toX = static_cast<float>(toX);
    param->toY = static_cast<float>(toY);
    param->duration = duration;
    param->raiseDepth = raiseDepth;
    actor.ChangeAction(BlockActionStateType::SwapFailed, param, false);
}

}  // namespace

bool SwapFailedDirect::OnBegin(DirectData& record) {
    const auto& swap = static_cast<const DirectSwapFailedData&>(record);
    IngameBlockActor* first = GetActor(swap.BlockId1);
    IngameBlockActor* second = GetActor(swap.BlockId2);
    if (first == nullptr || second == nullptr) {
        return false;
    }
    const float moveTime = BoardViewTuning().m_BlockSwapFailedMoveTime;
    const int x1 = first->cellX, y1 = first->cellY;
    // Only the first block is raised, which keeps the two at different depths where they cross.
    StartSwapFailedAction(*first, second->cellX, second->cellY, moveTime, true);
    StartSwapFailedAction(*second, x1, y1, moveTime, false);

    // The trail gets half the move time, since the action covers both the way out and back: 0.4
    // gives 0.2.
    if (Context().effects != nullptr) {
        Context().effects->PlayBlockSwapMove(first->GetViewWorldPosition(), second->GetViewWorldPosition(),
                                             moveTime * 0.5f);
    }
    PlaySound(IngameSoundType::Common_WrongSwap);
    return true;
}

}  // namespace kx
