/*
 * Applies one hit to the block named by blockId1 and leaves blockId2 unused. OnCanUse and
 * OnExecute each look the block up by id, so no cell pointer is kept between them. OnExecute
 * repeats only the lookup, so the IsValidSingleTarget rules must be checked through OnCanUse
 * beforehand.
 */
#include "ingame/skills/effects/BlockDestroyOnceSkillEffect.h"

#include "board/BoardModel.h"
#include "board/rules/MatchResolver.h"
#include "ingame/player/IngameSkillSlot.h"

namespace kx {

bool BlockDestroyOnceSkillEffect::OnCanUse(const IngameSkillSlot& skillSlot, std::uint32_t blockId1,
                                           std::uint32_t) {
    const BoardCell* cell = Board().FindCellById(blockId1);
    return cell != nullptr && IsValidSingleTarget(skillSlot, cell);
}

bool BlockDestroyOnceSkillEffect::OnExecute(const IngameSkillSlot& skillSlot, std::uint32_t blockId1,
                                            std::uint32_t, engine::Vec3 position, SkillUseContext context) {
    BoardCell* cell = Board().FindCellById(blockId1);
    if (cell == nullptr) {
        return false;
    }
    HitWithDirect(skillSlot, *cell, LookUpDirect(skillSlot), position, context);
    Resolver().EndResolve();
    return true;
}

}  // namespace kx
