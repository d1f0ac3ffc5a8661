#pragma once

#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/ui/AnimationCurve.h"

namespace kx {

class KXSkillDirectSequenceInfoData;

// The curves a flying skill effect takes from its script step, and the spin they give it: a flier that
// does not face its target turns from a start angle that fades with distance to the end of its spin curve.
struct SkillFlightCurves {
    engine::ui::AnimationCurve move = engine::ui::AnimationCurve::Linear(0, 0, 1, 1);
    engine::ui::AnimationCurve alpha = engine::ui::AnimationCurve::Linear(0, 0, 1, 1);
    engine::ui::AnimationCurve scale = engine::ui::AnimationCurve::Linear(0, 0, 1, 1);
    engine::ui::AnimationCurve rotation = engine::ui::AnimationCurve::Linear(0, 0, 1, 1);
    bool lookAtForward = false;
    float startRotation = 0;
    float endRotation = 0;

    void Load(const KXSkillDirectSequenceInfoData& step, engine::Vec3 from, engine::Vec3 to);
    // Turns `turned` to its spin at flight time `t` (0..1) unless the flier faces its target.
    void Spin(engine::Node* turned, float t) const;
};

}  // namespace kx
