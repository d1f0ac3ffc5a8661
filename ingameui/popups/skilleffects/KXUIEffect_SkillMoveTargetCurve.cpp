/*
 * Moves an effect along a cubic Bezier curve bowed to one side of the straight line. StartCurve
 * keeps the end points, draws the random factors and loads the curves; BuildCurve then fixes the
 * control points and StepCurve places the first frame. Later updates only repeat StepCurve, so one
 * set of draws shapes the whole flight.
 */
#include "ingameui/popups/skilleffects/KXUIEffect_SkillMoveTargetCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/CloneMap.h"
#include "engine/Random.h"
#include "foundation/math/MathUtil.h"
#include "foundation/nodes/TransformUtil.h"
#include "ingameui/popups/skilleffects/SkillFlightTurn.h"

namespace kx {

KXUIEffect_SkillMoveTargetCurveBase::KXUIEffect_SkillMoveTargetCurveBase(
    const KXUIEffect_SkillMoveTargetCurveBase& other)
    : Cloneable(other),
      m_StaticScaleTransform(other.m_StaticScaleTransform),
      m_AnimScaleTransform(other.m_AnimScaleTransform),
      m_AlphaWidget(other.m_AlphaWidget),
      m_RotationTransform(other.m_RotationTransform) {}

void KXUIEffect_SkillMoveTargetCurveBase::StartCurve(const KXSkillDirectSequenceInfoData& step,
                                                     engine::Vec3 from, engine::Vec3 to, float duration,
                                                     bool flipSide) {
    StartSkillEffect(step, duration);
    startPosition_ = from;
    endPosition_ = to;
    bezierFactor1_ = engine::Random::Range(step.m_BezierFactor1Min, step.m_BezierFactor1Max);
    bezierFactor2_ = engine::Random::Range(step.m_BezierFactor2Min, step.m_BezierFactor2Max);
    curveFactor_ = engine::Random::Range(step.m_CurveFactorMin, step.m_CurveFactorMax);
    flipSide_ = flipSide;
    if (engine::Node* scaled = m_StaticScaleTransform.Get()) {
        scaled->GetTransform().SetLocalScale({step.m_Scale, step.m_Scale, step.m_Scale});
    }
    curves_.Load(step, from, to);
    if (engine::Node* turned = m_RotationTransform.Get()) {
        TransformUtil::ResetLocalRotation(&turned->GetTransform());
        // Without lookAtForward the turn starts at 0, whatever the direction of flight.
        const float heading = curves_.lookAtForward ? SkillFlightTurn::Heading(from, to, false) : 0.0f;
        turned->GetTransform().SetLocalEulerAngles({0, 0, heading});
    }
    // BuildCurve needs the end points, factors and side set above, and StepCurve needs its control
    // points.
    BuildCurve();
    StepCurve();
}

// The Bezier factors are fractions of the flight, while the curve factor is a sideways distance
// that doesn't grow with it. From (0, 0) to (10, 0) with factors 0.25 and 0.75 and curve factor 2,
// the control points are (2.5, 2) and (7.5, 2); flipped, their y is -2.
void KXUIEffect_SkillMoveTargetCurveBase::BuildCurve() {
    const engine::Vec3 d = endPosition_ - startPosition_;
    const engine::Vec3 a = d * bezierFactor1_;
    const engine::Vec3 b = d * bezierFactor2_;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // The flight direction turned a quarter left and brought to length 1. Equal start and end
    // would divide by zero, so they get no sideways push.
    engine::Vec3 side = length > 0 ? engine::Vec3{-d.y / length, d.x / length, 0} : engine::Vec3{};
    if (flipSide_) {
        side = side * -1.0f;
    }
    control1_ = startPosition_ + a + side * curveFactor_;
    control2_ = startPosition_ + b + side * curveFactor_;
}

void KXUIEffect_SkillMoveTargetCurveBase::StepCurve() {
    const float t = GetDuration() > 0 ? std::min(1.0f, GetElapsedTime() / GetDuration()) : 1.0f;
    if (engine::ui::UIWidget* widget = m_AlphaWidget.Get()) {
        widget->SetAlpha(curves_.alpha.Evaluate(t));
    }
    // Animated scale goes to a separate node, leaving the step's fixed scale from StartCurve
    // untouched.
    if (engine::Node* scaled = m_AnimScaleTransform.Get()) {
        const float scale = curves_.scale.Evaluate(t);
        scaled->GetTransform().SetLocalScale({scale, scale, scale});
    }
    // The move curve yields the Bezier parameter, not a distance, so even steps of it need not
    // cover even lengths of the path.
    SetWorldPosition(
        MathUtil::CubicBezier(startPosition_, control1_, control2_, endPosition_, curves_.move.Evaluate(t)));
    curves_.Spin(m_RotationTransform.Get(), t);
}

void KXUIEffect_SkillMoveTargetCurveBase::OnUpdateEffect() {
    // The step comes first so that the effect reaches the curve's end before Finish.
    StepCurve();
    if (IsDurationOver()) {
        Finish();
    }
}

void KXUIEffect_SkillMoveTargetCurveBase::RemapReferences(const engine::CloneMap& map) {
    KXUIEffect_SkillEffectBase::RemapReferences(map);
    m_StaticScaleTransform = map.Remap(m_StaticScaleTransform);
    m_AnimScaleTransform = map.Remap(m_AnimScaleTransform);
    m_AlphaWidget = map.Remap(m_AlphaWidget);
    m_RotationTransform = map.Remap(m_RotationTransform);
}

}  // namespace kx
