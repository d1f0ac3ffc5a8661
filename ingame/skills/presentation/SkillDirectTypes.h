#pragma once

#include <cstdint>

namespace kx {

// Which presentation script a skill plays.
enum class SkillDirectType : std::int32_t {
    None = 0,
    BlockDestroyOnceHammer1 = 1,
    BlockChangeRedBlock = 100,
    BlockChangeRainbow = 101,
};

// How an action's effect moves: in place at the source, or flying to the destination.
enum class SkillDirectActionType : std::int32_t {
    Normal = 0,
    MoveTarget = 1,
    MoveTargetCurve = 2,
};

// The points of a skill direct record an action starts or ends at.
enum class SkillDirectTargetType : std::int32_t {
    Block01 = 0,
    Block02 = 1,
    SkillIconCenter = 2,
};

// A fixed effect an action plays at its source instead of the skill's own.
enum class SkillDirectEffectType : std::int32_t {
    None = 0,
    ChangeComplete = 1,
    Smoke = 2,
};

enum class VirtualPosEffectType : std::int32_t {
    None = 0,
    Circle = 1,
    Around = 2,
    StripeX = 3,
    StripeY = 4,
};

// The side a curved flight bends to.
enum class SkillCurveDirectionType : std::int32_t {
    Left = 0,
    Right = 1,
    Random = 2,
};

}  // namespace kx
