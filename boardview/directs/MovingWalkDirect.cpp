/*
 * Starts the ride of each carried block and finishes at the next step without waiting for the
 * rides. For each path it finds the actor, works out the side where the block reappears, moves the
 * actor to its final cell in the pool and hands the path's segments to the move action.
 */
#include "boardview/directs/MovingWalkDirect.h"

#include "board/directs/MovePathData.h"
#include "boardview/actions/BlockActionParam.h"
#include "boardview/actors/IngameBlockActor.h"
#include "boardview/actors/RenderBlockPool.h"
#include "boardview/moves/BoardMoveUtil.h"
#include "boardview/render/IUIBoard.h"

namespace kx {

bool MovingWalkDirect::OnBegin(DirectData& record) {
    auto& data = static_cast<DirectMovingWalkData&>(record);
    RenderBlockPool* pool = Context().blockPool;
    for (std::int32_t i = 0; i < data.Paths.PathCount(); ++i) {
        BlockMovePath* path = data.Paths.GetPath(i);
        const BlockSnapshot* snapshot = path->GetSnapshot();
        IngameBlockActor* actor = snapshot != nullptr ? GetActor(snapshot->BlockId) : nullptr;
        // A path without a usable actor is skipped, but its snapshot is still released.
        if (actor == nullptr) {
            path->ReleaseSnapshot();
            continue;
        }
        // The exit side is never stored on a cell view, so a block comes back at the hop's end cell.
        MovingWalkFarType entrySide = MovingWalkFarType::None;
        const FallPathSegment hidden = BoardMoveUtil::FirstWaitSegment(path->GetSegments());
        // Just a path with a hidden wait segment needs an entry side; otherwise it stays None.
        if (!BoardMoveUtil::IsNone(hidden) && Context().uiBoard != nullptr) {
            entrySide = Context().uiBoard->GetMovingWalkFarTypeEnd(hidden.To.X, hidden.To.Y);
        }
        if (pool != nullptr) {
            // The pool gets the snapshot's cell before the ride starts, so lookups by cell already
            // find the block at its destination.
            pool->SetActorAt(actor, snapshot->Position.X, snapshot->Position.Y);
        }
        auto* param =
            actor->GetActionParam<BlockActionParam_MovingwalkMove>(BlockActionStateType::MovingwalkMove);
        if (param != nullptr) {
            param->Set(&path->GetSegments(), entrySide, MovingWalkFarType::None);
            actor->ChangeAction(BlockActionStateType::MovingwalkMove, param, false);
        }
        // Released last, since the snapshot's position is read above.
        path->ReleaseSnapshot();
    }
    if (data.Paths.PathCount() > 0) {
        PlaySound(IngameSoundType::Gimmick_MovingMovingwalk);
    }
    return true;
}

}  // namespace kx
