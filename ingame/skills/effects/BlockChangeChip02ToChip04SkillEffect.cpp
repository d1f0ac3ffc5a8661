/*
 * Raises the matching merge blocks of the active window by two levels in one go. OnCanUse and
 * OnExecute share one scan, so both pick cells by the same conditions.
 */
#include "ingame/skills/effects/BlockChangeChip02ToChip04SkillEffect.h"

#include "board/BoardModel.h"
#include "board/rules/MatchResolver.h"
#include "ingame/player/IngameSkillSlot.h"

namespace kx {

namespace {
constexpr std::int32_t kFromLevel = 1;
constexpr std::int32_t kToLevel = 3;
}  // namespace

void BlockChangeChip02ToChip04SkillEffect::CollectCandidates() {
    // The list is a shared member that OnCanUse leaves filled, so each scan starts by emptying it.
    Candidates.clear();
    const BoardModel& board = Board();
    for (std::int32_t x = board.ActiveX0; x < board.ActiveX1; ++x) {
        for (std::int32_t y = board.ActiveY0; y < board.GetActiveBottom(); ++y) {
            BoardCell* cell = board.GetCell(x, y);
            if (cell != nullptr && board.IsInActiveArea(x, y) && !cell->IsPlainBlock() &&
                cell->Level == kFromLevel && cell->IsMatchCandidate() && !cell->HasProp()) {
                Candidates.push_back(cell);
            }
        }
    }
}

bool BlockChangeChip02ToChip04SkillEffect::OnCanUse(const IngameSkillSlot&, std::uint32_t, std::uint32_t) {
    CollectCandidates();
    return !Candidates.empty();
}

bool BlockChangeChip02ToChip04SkillEffect::OnExecute(const IngameSkillSlot& skillSlot, std::uint32_t,
                                                     std::uint32_t, engine::Vec3 position,
                                                     SkillUseContext context) {
    // Scans again instead of relying on the list from OnCanUse, as the board may have changed
    // since. The list is complete before the first cell is upgraded, so upgrades cannot affect the
    // choice.
    CollectCandidates();
    for (BoardCell* cell : Candidates) {
        UpgradeCell(skillSlot, *cell, kToLevel, position, context);
    }
    Candidates.clear();
    return true;
}

}  // namespace kx
