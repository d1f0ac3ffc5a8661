/*
 * Goes through the record's move paths once, in the begin hook, and settles each block that has
 * both a snapshot and an actor. An unusable block is placed and hidden, a block with segments gets
 * a FullStepDown action to replay them, and one without segments is put straight on its cell. The
 * actor is then registered in the block pool at its snapshot's cell.
 */
#include "boardview/directs/FullStepDownDirect.h"

#include "board/BoardModel.h"
#include "board/directs/MovePathData.h"
#include "boardview/actions/BlockActionParam.h"
#include "boardview/actors/IngameBlockActor.h"
#include "boardview/actors/RenderBlockPool.h"

namespace kx {

bool FullStepDownDirect::OnBegin(DirectData& record) {
    auto& data = static_cast<DirectFullStepDownData&>(record);
    RenderBlockPool* pool = Context().blockPool;
    const BoardModel* board = Context().board;
    for (std::int32_t i = 0; i < data.Paths.PathCount(); ++i) {
        BlockMovePath* path = data.Paths.GetPath(i);
        const BlockSnapshot* snapshot = path->GetSnapshot();
        IngameBlockActor* actor = snapshot != nullptr ? GetActor(snapshot->BlockId) : nullptr;
        if (actor == nullptr) {
            continue;
        }
        const BoardPoint cell = snapshot->Position;
        const bool inView = board != nullptr && board->IsInActiveAreaWithMargin(cell.X, cell.Y);
        if (inView) {
            actor->EnsureView();
        }
        const bool unusable = snapshot->BlockType == BlockType::Unusable;
        if (!unusable) {
            actor->SetViewActive(true);
        }
        if (unusable) {
            ApplySnapshot(*snapshot);
            actor->SetBoardPosition(static_cast<float>(cell.X), static_cast<float>(cell.Y));
            actor->SetViewVisible(false);
        } else if (!path->GetSegments().empty()) {
            if (!actor->levelChanging) {
                ApplySnapshot(*snapshot);
            }
            auto* param =
                actor->GetActionParam<BlockActionParam_FullStepDown>(BlockActionStateType::FullStepDown);
            if (param != nullptr) {
                param->Set(&path->GetSegments(), actor->visible, board, Context().uiBoard, inView,
                           data.TimeScale);
                actor->ChangeAction(BlockActionStateType::FullStepDown, param, false);
            }
        } else {
            // A block that stays put and is already visible keeps its present look; only a hidden
            // one takes the snapshot.
            if (!actor->visible) {
                ApplySnapshot(*snapshot);
            }
            actor->SetBoardPosition(static_cast<float>(cell.X), static_cast<float>(cell.Y));
        }
        if (pool != nullptr) {
            pool->SetActorAt(actor, cell.X, cell.Y);
        }
        // Comes last, because the branches above still read through snapshot.
        path->ReleaseSnapshot();
    }
    // OnStep is empty, so this flag is what lets the direct finish at all.
    SetFinishWhenChangesDone();
    return true;
}

}  // namespace kx
