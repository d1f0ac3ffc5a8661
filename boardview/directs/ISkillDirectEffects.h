#pragma once

#include "engine/Math.h"

namespace kx {

class KXSkillDirectSequenceInfoData;

// The effects a skill script plays; the in-game effect manager implements it. Positions are world
// positions, durations seconds.
class ISkillDirectEffects {
public:
    virtual ~ISkillDirectEffects() = default;
    // A flight from `from` to `to` on a curve bent to the left side when `leftSide` is set.
    virtual void PlaySkillMoveTargetCurve(const KXSkillDirectSequenceInfoData& step, engine::Vec3 from,
                                          engine::Vec3 to, bool leftSide, float duration) = 0;
    virtual void PlaySkillMoveTarget(const KXSkillDirectSequenceInfoData& step, engine::Vec3 from,
                                     engine::Vec3 to, float scale, float duration) = 0;
    virtual void PlaySkillNormal(const KXSkillDirectSequenceInfoData& step, engine::Vec3 position,
                                 float scale, bool loop, float duration) = 0;
    virtual void PlaySmoke(engine::Vec3 position) = 0;
    virtual void PlaySkillBlockChangeComplete(engine::Vec3 position) = 0;
};

}  // namespace kx
