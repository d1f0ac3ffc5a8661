/*
 * Raises one chosen merge block by a single level. The target is the first block id; the second is
 * ignored. OnCanUse holds the conditions on the block, while OnExecute itself refuses only an id
 * without a cell.
 */
#include "ingame/skills/effects/BlockChangeUpgradeOnceSkillEffect.h"

#include <algorithm>

#include "board/BoardModel.h"
#include "board/rules/MatchResolver.h"
#include "ingame/player/IngameSkillSlot.h"

namespace kx {

bool BlockChangeUpgradeOnceSkillEffect::OnCanUse(const IngameSkillSlot&, std::uint32_t blockId1,
                                                 std::uint32_t) {
    const BoardCell* cell = Board().FindCellById(blockId1);
    if (cell == nullptr) {
        return false;
    }
    // Compares by enum order, so a gimmick type placed after G_VezidErere does not count as a
    // merge kind.
    const bool mergeKind = ToInt(cell->GimmickType) <= ToInt(GimmickType::G_VezidErere);
    if (!cell->HasBubbleOrIce() && mergeKind && cell->Level == kMaxMergeLevel) {
        return false;
    }
    // An empty position is not a block to upgrade.
    return cell->HasBlock() && IsInWindow(*cell) && !cell->IsPlainBlock() && !cell->HasBubbleOrIce() &&
           mergeKind;
}

bool BlockChangeUpgradeOnceSkillEffect::OnExecute(const IngameSkillSlot& skillSlot, std::uint32_t blockId1,
                                                  std::uint32_t, engine::Vec3 position,
                                                  SkillUseContext context) {
    BoardCell* cell = Board().FindCellById(blockId1);
    if (cell == nullptr) {
        return false;
    }
    // The cap keeps the level in range: level 2 becomes 3, while a block already at kMaxMergeLevel
    // is passed on with that same level.
    UpgradeCell(skillSlot, *cell, std::min(cell->Level + 1, kMaxMergeLevel), position, context);
    return true;
}

}  // namespace kx
