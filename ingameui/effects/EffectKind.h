#pragma once

#include <cstdint>

namespace kx {

// The kinds of pooled UI effect. Values are fixed: they key the template table and the effect pool.
enum class EffectKind : std::int32_t {
    BlockDestroyed = 0,
    BlockMakeBuilding = 1,
    BlockMatchEffect = 2,
    BlockMergeComplete = 3,
    BlockMakeSpecialBlock = 4,
    BlockMakeSpecialBlockCell = 5,
    BlockSwapMove = 6,
    FieldMergeBuilding = 7,
    ComboPlus = 8,
    IngameMakeBuilding = 9,
    Shuffle = 10,
    Smoke = 11,
    ImpossibleSwapBlockWarning = 12,
    ImpossibleSelectBlockWarning = 13,
    GameWinAnim = 14,
    StageStartDirectMatch = 15,
    SkillMoveTarget = 16,
    SkillMoveTargetCurve = 17,
    SkillNormal = 18,
    SkillBlockChangeComplete = 19,
    AddPointFactor = 20,
    AddSkillPointMoveTarget = 21,
    SelectSkill = 22,
    AddAdsBoost = 23,
    IngameMissionMoveTarget = 24,
    IngameMissionMoveStart = 25,
    MoveBuilding = 26,
    IngameMakeReward = 27,
    SpiderWebMoveTarget = 28,
    GimmickHeartRingBoxHit = 29,
    GimmickHeartRingBoxMoveTarget = 30,
    GimmickHeartRingBoxTargetChange = 31,
    GimmickBrickHit = 32,
    BubbleDecreaserHP = 33,
    GoldIncDirect = 34,
    MaterialIncDirect = 35,
    IceBrickDecreaseHP = 36,
    // No kind: an effect that was never initialised.
    MaxCount = 37,
};

inline constexpr int kEffectKindCount = static_cast<int>(EffectKind::MaxCount);

constexpr int EffectKindIndex(EffectKind kind) {
    return static_cast<int>(kind);
}

// The layer an effect is placed under; High has a parent of its own.
enum class EffectDepthType : std::int32_t { Low = 0, Medium = 1, High = 2 };

}  // namespace kx
