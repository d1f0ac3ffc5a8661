/*
 * Lets merge blocks sink below plain ones. OnCanUse looks for one plain block with a leveled block
 * directly above it, the same kind of pair RunPass hands to TrySwap. The inherited OnExecute
 * repeats RunPass until no such pair can be swapped.
 */
#include "ingame/skills/effects/MoveGravitySkillEffect.h"

#include "board/BoardModel.h"
#include "ingame/player/IngameSkillSlot.h"

namespace kx {

bool MoveGravitySkillEffect::OnCanUse(const IngameSkillSlot&, std::uint32_t, std::uint32_t) {
    const BoardModel& board = Board();
    for (std::int32_t x = board.ActiveX0; x < board.ActiveX1; ++x) {
        for (std::int32_t y = board.ActiveY0; y < board.GetActiveBottom(); ++y) {
            const BoardCell* cell = board.GetCell(x, y);
            const BoardCell* upper = board.GetCell(x, y - 1);
            if (cell != nullptr && board.IsInActiveArea(x, y) && cell->IsPlainBlock() && upper != nullptr &&
                board.IsInActiveArea(x, y - 1) && upper->IsLeveledBlock()) {
                return true;
            }
        }
    }
    return false;
}

bool MoveGravitySkillEffect::RunPass(std::int32_t turn) {
    const BoardModel& board = Board();
    bool moved = false;
    for (std::int32_t x = board.ActiveX0; x < board.ActiveX1; ++x) {
        for (std::int32_t y = board.GetActiveBottom() - 1; y >= board.ActiveY0; --y) {
            if (IsInWindowRows(x, y) && IsInWindowRows(x, y - 1)) {
                // TrySwap stands left of the || so that it still runs once moved is true; the
                // other way round, each pass would stop swapping after its first success.
                moved = TrySwap(board.GetCell(x, y), board.GetCell(x, y - 1), turn) || moved;
            }
        }
    }
    return moved;
}

}  // namespace kx
