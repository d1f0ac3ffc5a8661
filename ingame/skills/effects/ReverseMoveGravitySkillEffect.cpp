/*
 * Lets merge blocks rise above plain ones. OnCanUse looks for one plain block with a leveled block
 * directly below it, and RunPass offers each cell with its lower neighbour to TrySwap. The
 * inherited OnExecute repeats the passes until nothing moves.
 */
#include "ingame/skills/effects/ReverseMoveGravitySkillEffect.h"

#include "board/BoardModel.h"
#include "ingame/player/IngameSkillSlot.h"

namespace kx {

bool ReverseMoveGravitySkillEffect::OnCanUse(const IngameSkillSlot&, std::uint32_t, std::uint32_t) {
    const BoardModel& board = Board();
    for (std::int32_t x = board.ActiveX0; x < board.ActiveX1; ++x) {
        for (std::int32_t y = board.ActiveY0; y < board.GetActiveBottom(); ++y) {
            const BoardCell* cell = board.GetCell(x, y);
            const BoardCell* lower = board.GetCell(x, y + 1);
            if (cell != nullptr && board.IsInActiveArea(x, y) && cell->IsPlainBlock() && lower != nullptr &&
                board.IsInActiveArea(x, y + 1) && lower->IsLeveledBlock()) {
                return true;
            }
        }
    }
    return false;
}

bool ReverseMoveGravitySkillEffect::RunPass(std::int32_t turn) {
    const BoardModel& board = Board();
    bool moved = false;
    for (std::int32_t x = board.ActiveX0; x < board.ActiveX1; ++x) {
        for (std::int32_t y = board.ActiveY0; y < board.GetActiveBottom(); ++y) {
            if (IsInWindowRows(x, y) && IsInWindowRows(x, y + 1)) {
                // A merge block that has just risen to row y carries this turn, so TrySwap refuses
                // to lift it again before the next pass. The call comes before || moved so that it
                // is never skipped.
                moved = TrySwap(board.GetCell(x, y), board.GetCell(x, y + 1), turn) || moved;
            }
        }
    }
    return moved;
}

}  // namespace kx
