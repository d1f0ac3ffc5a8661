/*
 * Starts the hint action on the blocks of a possible move, looking each actor up through the board
 * cell's block id. The direct finishes inside the begin, because its step is empty, and the hints
 * run on without it.
 */
#include "boardview/directs/PossibleMatchDirect.h"

#include "board/BoardModel.h"
#include "board/directs/NoticeDirectData.h"
#include "boardview/actions/BlockActionParam.h"
#include "boardview/actors/IngameBlockActor.h"

namespace kx {

namespace {

void StartHint(IngameBlockActor& actor) {
    actor.ChangeAction(
        BlockActionStateType::PossibleSwap,
        actor.GetActionParam<BlockActionParam_PossibleSwap>(BlockActionStateType::PossibleSwap), false);
}

}  // namespace

bool PossibleMatchDirect::OnBegin(DirectData& record) {
    const auto& data = static_cast<const DirectPossibleMatchData&>(record);
    const BoardModel* board = Context().board;
    if (board == nullptr) {
        return false;
    }
    auto actorAt = [this, board](BoardPoint cell) -> IngameBlockActor* {
        const BoardCell* boardCell = board->GetCell(cell.X, cell.Y);
        return boardCell != nullptr ? GetActor(boardCell->BlockId) : nullptr;
    };
    IngameBlockActor* source = actorAt(data.From);
    if (source == nullptr) {
        return false;
    }
    // With Flag set just the block at From gets the hint, and To and Cells are not read.
    if (data.Flag) {
        StartHint(*source);
    } else {
        // To must hold a block with an actor, but that block wobbles only if its cell is also
        // listed in Cells.
        if (actorAt(data.To) == nullptr) {
            return false;
        }
        StartHint(*source);
        for (const BoardPoint& cell : data.Cells) {
            // A position with no board cell is skipped, whereas a cell without an actor ends the
            // begin with false.
            if (board->GetCell(cell.X, cell.Y) == nullptr) {
                continue;
            }
            IngameBlockActor* actor = actorAt(cell);
            if (actor == nullptr) {
                // The hints already started keep running.
                return false;
            }
            StartHint(*actor);
        }
    }
    Finish();
    return true;
}

}  // namespace kx
