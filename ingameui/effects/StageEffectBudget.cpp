/*
 * Turns the make-up of a board into a list of effect counts: three fixed groups of kinds get the
 * cell count, the merge count or one, and a small table then links block types to their hit
 * effects.
 */
#include "ingameui/effects/StageEffectBudget.h"

#include "boardview/blocks/StageBlockKinds.h"

namespace kx {

std::vector<EffectBudget> StageEffectBudget(const StageBlockKinds& board) {
    const int cells = board.viewCount;
    // Integer division rounded up, so a remainder still gets an effect: 64 cells give 66 / 3 = 22,
    // 63 give 65 / 3 = 21, and 0 gives 0.
    const int merges = (cells + 2) / 3;
    std::vector<EffectBudget> budget;
    for (const EffectKind kind :
         {EffectKind::BlockMatchEffect, EffectKind::BlockDestroyed, EffectKind::BlockMakeSpecialBlockCell,
          EffectKind::IngameMissionMoveTarget, EffectKind::IngameMissionMoveStart}) {
        budget.push_back({kind, cells});
    }
    for (const EffectKind kind : {EffectKind::BlockMakeBuilding, EffectKind::BlockMakeSpecialBlock,
                                  EffectKind::BlockMergeComplete, EffectKind::IngameMakeBuilding}) {
        budget.push_back({kind, merges});
    }
    for (const EffectKind kind :
         {EffectKind::BlockSwapMove, EffectKind::StageStartDirectMatch, EffectKind::ComboPlus,
          EffectKind::Shuffle, EffectKind::ImpossibleSwapBlockWarning,
          EffectKind::ImpossibleSelectBlockWarning, EffectKind::GameWinAnim}) {
        budget.push_back({kind, 1});
    }
    const struct {
        BlockObjectType block;
        EffectKind hit;
    } hits[] = {{BlockObjectType::Brick, EffectKind::GimmickBrickHit},
                {BlockObjectType::Bubble, EffectKind::BubbleDecreaserHP},
                {BlockObjectType::Ice, EffectKind::IceBrickDecreaseHP}};
    for (const auto& hit : hits) {
        // A block type that is not on the board gets no entry, whereas the groups above add theirs
        // even when the count is 0.
        if (const int count = board.CountOf(hit.block); count > 0) {
            budget.push_back({hit.hit, count});
        }
    }
    return budget;
}

}  // namespace kx
