/*
 * Strikes the low-level blocks of the window that are not plain colour blocks. OnCanUse and
 * OnExecute both rebuild Candidates through CollectCandidates, so a use works on the board as it
 * is then. OnExecute looks up the presentation once and passes it to every hit.
 */
#include "ingame/skills/effects/BlockDestroy1And2BuildingSkillEffect.h"

#include "board/BoardModel.h"
#include "board/rules/MatchResolver.h"
#include "ingame/player/IngameSkillSlot.h"

namespace kx {

namespace {
bool IsPlainColourBlock(const BoardCell& cell) {
    const bool colour =
        ToInt(cell.BlockType) >= ToInt(BlockType::Red) && ToInt(cell.BlockType) <= ToInt(BlockType::Dummy);
    // A block in the colour range that carries some other gimmick is not plain here, so it can
    // still become a target.
    return colour && (cell.GimmickType == GimmickType::None || cell.GimmickType == GimmickType::Normal);
}
}  // namespace

void BlockDestroy1And2BuildingSkillEffect::CollectCandidates() {
    Candidates.clear();
    for (std::int32_t i = 0; i < Board().GetCellCount(); ++i) {
        BoardCell* cell = Board().GetCellByIndex(i);
        if (IsInWindow(*cell) && !cell->HasProp() &&
            ToInt(cell->GimmickType) <= ToInt(GimmickType::G_VezidErere) &&
            (cell->Level == 1 || cell->Level == 2) && !IsPlainColourBlock(*cell)) {
            Candidates.push_back(cell);
        }
    }
}

bool BlockDestroy1And2BuildingSkillEffect::OnCanUse(const IngameSkillSlot&, std::uint32_t, std::uint32_t) {
    CollectCandidates();
    return !Candidates.empty();
}

bool BlockDestroy1And2BuildingSkillEffect::OnExecute(const IngameSkillSlot& skillSlot, std::uint32_t,
                                                     std::uint32_t, engine::Vec3 position,
                                                     SkillUseContext context) {
    // The list is complete before the first hit, so changes made by a hit cannot alter which cells
    // are chosen.
    CollectCandidates();
    const SkillDirectLookup direct = LookUpDirect(skillSlot);
    for (BoardCell* cell : Candidates) {
        HitWithDirect(skillSlot, *cell, direct, position, context);
    }
    Candidates.clear();
    return true;
}

}  // namespace kx
