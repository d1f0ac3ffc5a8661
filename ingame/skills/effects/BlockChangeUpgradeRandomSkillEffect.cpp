/*
 * Raises up to five blocks of the window by one level. CollectCandidates refills the Candidates
 * list for both OnCanUse, which only asks whether it is empty, and OnExecute, which shuffles it
 * and upgrades from the front. Plain blocks are shuffled anew on each collection, so the two calls
 * may pick different ones.
 */
#include "ingame/skills/effects/BlockChangeUpgradeRandomSkillEffect.h"

#include <algorithm>

#include "board/BoardModel.h"
#include "board/rules/MatchResolver.h"
#include "ingame/player/IngameSkillSlot.h"

namespace kx {

namespace {
constexpr std::size_t kPlainCandidateCapacity = 32;

// The comparison is strict, so FallBlockStart itself does not count as a falling kind.
bool IsFallingKind(const BoardCell& cell) {
    return ToInt(cell.BlockType) > ToInt(BlockType::FallBlockStart);
}
}  // namespace

BlockChangeUpgradeRandomSkillEffect::BlockChangeUpgradeRandomSkillEffect() {
    PlainCandidates.reserve(kPlainCandidateCapacity);
}

void BlockChangeUpgradeRandomSkillEffect::CollectCandidates() {
    const BoardModel& board = Board();
    const std::int32_t maxLevel = board.GetMaxMergeLevel();
    Candidates.clear();
    for (std::int32_t i = 0; i < board.GetCellCount(); ++i) {
        BoardCell* cell = board.GetCellByIndex(i);
        if (IsInWindow(*cell) && IsFallingKind(*cell) && !cell->IsMaxLevelBlock() &&
            cell->IsMatchCandidate() && !cell->HasProp() && cell->Level != maxLevel &&
            !cell->IsPlainBlock()) {
            Candidates.push_back(cell);
        }
    }
    // Five or more merge blocks leave no room for plain ones; with three, the loop below adds at
    // most two of the shuffled plain blocks.
    if (Candidates.size() >= kMaxTargets) {
        return;
    }
    PlainCandidates.clear();
    for (std::int32_t i = 0; i < board.GetCellCount(); ++i) {
        BoardCell* cell = board.GetCellByIndex(i);
        if (IsInWindow(*cell) && !cell->IsMaxLevelBlock() && IsFallingKind(*cell) &&
            cell->IsMatchCandidate() && cell->IsPlainBlock()) {
            PlainCandidates.push_back(cell);
        }
    }
    ShuffleList(PlainCandidates, kShufflePasses);
    for (BoardCell* cell : PlainCandidates) {
        if (Candidates.size() >= kMaxTargets) {
            break;
        }
        Candidates.push_back(cell);
    }
    PlainCandidates.clear();
}

bool BlockChangeUpgradeRandomSkillEffect::OnCanUse(const IngameSkillSlot&, std::uint32_t, std::uint32_t) {
    CollectCandidates();
    return !Candidates.empty();
}

bool BlockChangeUpgradeRandomSkillEffect::OnExecute(const IngameSkillSlot& skillSlot, std::uint32_t,
                                                    std::uint32_t, engine::Vec3 position,
                                                    SkillUseContext context) {
    CollectCandidates();
    // This matters when more than five merge blocks were found: out of eight, it decides which
    // five grow. With five or fewer it changes only the order of the upgrades.
    ShuffleList(Candidates, kShufflePasses);
    for (std::size_t i = 0; i < kMaxTargets && i < Candidates.size(); ++i) {
        BoardCell& cell = *Candidates[i];
        UpgradeCell(skillSlot, cell, std::min(cell.Level + 1, kMaxMergeLevel), position, context);
    }
    Candidates.clear();
    return true;
}

}  // namespace kx
