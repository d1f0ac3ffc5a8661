/*
 * Runs the gravity skills' shared loop: the derived RunPass picks neighbouring pairs, and TrySwap
 * exchanges them and records their paths under the current turn. The board is fully rearranged
 * before the step-down is queued from those paths.
 */
#include "ingame/skills/effects/GravitySwapSkillEffect.h"

#include "board/BoardModel.h"
#include "board/directs/IRenderManager.h"
#include "ingame/player/IngameSkillSlot.h"

namespace kx {

bool GravitySwapSkillEffect::OnExecute(const IngameSkillSlot&, std::uint32_t, std::uint32_t, engine::Vec3,
                                       SkillUseContext) {
    Board().ResetStepDownState();
    // The turn must rise with each pass, because TrySwap refuses cells whose MoveTurn has reached
    // it. The loop ends with the first pass that swaps nothing.
    for (std::int32_t turn = 1; RunPass(turn); ++turn) {
    }
    if (IRenderManager* render = Refs().RenderManager) {
        render->QueueFullStepDownDirect(1);
        render->PlayGravityIndicator(IsSinking());
    }
    return true;
}

// Only rows of the window take part: a block outside it is not shown and must not be pulled in.
bool GravitySwapSkillEffect::IsInWindowRows(std::int32_t x, std::int32_t y) const {
    return Board().IsInActiveAreaClamped(x, y);
}

bool GravitySwapSkillEffect::TrySwap(BoardCell* plain, BoardCell* leveled, std::int32_t turn) {
    // The MoveTurn tests keep a block to one swap per pass. In a column of merge, merge, plain,
    // the plain block rises one row in turn 1 and the second only in turn 2.
    if (plain == nullptr || leveled == nullptr || plain->MoveTurn >= turn || leveled->MoveTurn >= turn ||
        !plain->IsPlainBlock() || !leveled->IsLeveledBlock()) {
        return false;
    }
    const BoardPoint plainAt = plain->Position;
    const BoardPoint leveledAt = leveled->Position;
    // The merge block enters through the side facing the plain block's old position.
    const bool sinking = leveledAt.Y < plainAt.Y;
    const FulldownDirType leveledSide = sinking ? FulldownDirType::Top : FulldownDirType::Bottom;
    const FulldownDirType plainSide = sinking ? FulldownDirType::Bottom : FulldownDirType::Top;
    leveled->AddFallPathSegment(turn, leveledAt, plainAt, leveledSide, leveledSide, false, -1, false,
                                PipeType::None);
    plain->AddFallPathSegment(turn, plainAt, leveledAt, plainSide, plainSide, false, -1, false,
                              PipeType::None);
    Board().SwapCells(leveledAt.X, leveledAt.Y, plainAt.X, plainAt.Y);
    plain->MoveTurn = turn;
    leveled->MoveTurn = turn;
    return true;
}

}  // namespace kx
