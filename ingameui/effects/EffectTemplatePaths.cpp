/*
 * Maps an effect kind to the path of its template through a constant table indexed by the kind's
 * number. Lookups outside the table give an empty view.
 */
#include "ingameui/effects/EffectTemplatePaths.h"

#include <array>

namespace kx {
namespace {

// Position alone links a path to its kind, so the order must follow the EffectKind values; names
// can differ, as with MoveBuilding (26) and FieldMoveBuilding. One entry too many fails to
// compile, but one too few compiles and leaves the last path empty. A new kind therefore needs its
// path at the same place in this list.
constexpr std::array<std::string_view, kEffectKindCount> kPaths = {
    "Prefab/UI/Ingame/Effect/BlockDestroy",
    "Prefab/UI/Ingame/Effect/BlockMakeBuilding",
    "Prefab/UI/Ingame/Effect/BlockMatchEffect",
    "Prefab/UI/Ingame/Effect/BlockMergeComplete",
    "Prefab/UI/Ingame/Effect/BlockMakeSpecialBlock",
    "Prefab/UI/Ingame/Effect/BlockMakeSpecialBlockCell",
    "Prefab/UI/Ingame/Effect/BlockSwapMove",
    "Prefab/UI/Ingame/Effect/FieldMergeBuilding",
    "Prefab/UI/Ingame/Effect/ComboPlus",
    "Prefab/UI/Ingame/Effect/IngameMakeBuilding",
    "Prefab/UI/Ingame/Effect/Shuffle",
    "Prefab/UI/Ingame/Effect/Smoke",
    "Prefab/UI/Ingame/Effect/ImpossibleSwapBlockWarning",
    "Prefab/UI/Ingame/Effect/ImpossibleSelectBlockWarning",
    "Prefab/UI/Ingame/Effect/GameWinAnim",
    "Prefab/UI/Ingame/Effect/StageStartDirectMatch",
    "Prefab/UI/Ingame/Effect/SkillMoveTarget",
    "Prefab/UI/Ingame/Effect/SkillMoveTargetCurve",
    "Prefab/UI/Ingame/Effect/SkillNormal",
    "Prefab/UI/Ingame/Effect/SkillBlockChangeComplete",
    "Prefab/UI/Ingame/Effect/AddPointFactor",
    "Prefab/UI/Ingame/Effect/AddSkillPointMoveTarget",
    "Prefab/UI/Ingame/Effect/SelectSkill",
    "Prefab/UI/Ingame/Effect/AddAdsBoost",
    "Prefab/UI/Ingame/Effect/IngameMissionMoveTarget",
    "Prefab/UI/Ingame/Effect/IngameMissionMoveStart",
    "Prefab/UI/Ingame/Effect/FieldMoveBuilding",
    "Prefab/UI/Ingame/Effect/IngameMakeReward",
    "Prefab/UI/Ingame/Effect/GimmickSpiderWebMoveTarget",
    "Prefab/UI/Ingame/Effect/GimmickHeartRingBoxHit",
    "Prefab/UI/Ingame/Effect/GimmickHeartRingBoxMoveTarget",
    "Prefab/UI/Ingame/Effect/GimmickHeartRingBoxTargetChange",
    "Prefab/UI/Ingame/Effect/GimmickBrickHit",
    "Prefab/UI/Ingame/Effect/BubbleDecreaserHP",
    "Prefab/UI/Common/Effect/GoldIncDirect",
    "Prefab/UI/Common/Effect/MaterialIncDirect",
    "Prefab/UI/Ingame/Effect/IceBrickDecreaseHP",
};

}  // namespace

std::string_view EffectTemplatePath(EffectKind kind) {
    const int index = EffectKindIndex(kind);
    // GoldIncDirect reads entry 34, while MaxCount is 37 and fails the upper test. The lower test
    // covers negative numbers cast to the enum. The views refer to string literals, so they stay
    // valid for the whole run of the program.
    return index >= 0 && index < kEffectKindCount ? kPaths[static_cast<std::size_t>(index)]
                                                  : std::string_view{};
}

}  // namespace kx
