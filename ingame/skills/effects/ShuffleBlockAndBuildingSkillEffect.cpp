/*
 * Offers a shuffle of the window and leaves the rearranging to the resolver. OnCanUse stops at the
 * first plain or leveled block without a prop, so a single one is enough to allow the skill.
 * OnExecute does not repeat that search and reports success once Shuffle returns.
 */
#include "ingame/skills/effects/ShuffleBlockAndBuildingSkillEffect.h"

#include "board/BoardModel.h"
#include "board/rules/MatchResolver.h"
#include "ingame/player/IngameSkillSlot.h"

namespace kx {

bool ShuffleBlockAndBuildingSkillEffect::OnCanUse(const IngameSkillSlot&, std::uint32_t, std::uint32_t) {
    const BoardModel& board = Board();
    for (std::int32_t x = board.ActiveX0; x < board.ActiveX1; ++x) {
        for (std::int32_t y = board.ActiveY0; y < board.GetActiveBottom(); ++y) {
            const BoardCell* cell = board.GetCell(x, y);
            if (cell != nullptr && board.IsInActiveArea(x, y) && !cell->HasProp() &&
                (cell->IsPlainBlock() || cell->IsLeveledBlock())) {
                return true;
            }
        }
    }
    return false;
}

bool ShuffleBlockAndBuildingSkillEffect::OnExecute(const IngameSkillSlot&, std::uint32_t, std::uint32_t,
                                                   engine::Vec3, SkillUseContext) {
    const BoardModel& board = Board();
    // The right and bottom limits are the same values that end the loops in OnCanUse, where they
    // are exclusive.
    Resolver().Shuffle(board.ActiveX0, board.ActiveX1, board.ActiveY0, board.GetActiveBottom(), false);
    return true;
}

}  // namespace kx
