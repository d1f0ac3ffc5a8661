#pragma once

#include <vector>

#include "ingameui/effects/EffectKind.h"

namespace kx {

struct StageBlockKinds;

// How many effects of a kind a stage may play at once.
struct EffectBudget {
    EffectKind kind = EffectKind::MaxCount;
    int count = 0;
};

// The idle effects a board's stage starts with: one per cell for the effects a matched, destroyed or
// counted block plays, one per three cells for those of a merge (a merge takes three blocks or more),
// one per gimmick or prop on the board for its hit, and one of each effect the board plays one at a time.
// Skills, rewards and pieces are left to grow their pools when first used.
std::vector<EffectBudget> StageEffectBudget(const StageBlockKinds& board);

}  // namespace kx
