/*
 * Splits a bowed skill flight into a base, which holds the settings, the path and the stepping,
 * and a final class that opens the start to callers. The path fields are filled when a flight
 * starts and only read while it runs, so each new flight needs its own start call.
 */
#pragma once

#include "engine/ui/UIWidget.h"
#include "ingameui/popups/skilleffects/KXUIEffect_SkillEffectBase.h"
#include "ingameui/popups/skilleffects/SkillFlightCurves.h"

namespace kx {

// A skill effect flying along a cubic Bezier curve that bows to one side of its flight by a factor drawn
// from its script step's range (presentation randomness, not the stage's).
class KXUIEffect_SkillMoveTargetCurveBase
    : public engine::Cloneable<KXUIEffect_SkillMoveTargetCurveBase, KXUIEffect_SkillEffectBase> {
public:
    // Template settings.
    engine::Ref<engine::Node> m_StaticScaleTransform;
    // Rewritten at each step from the scale curve, while m_StaticScaleTransform is set once per
    // start.
    engine::Ref<engine::Node> m_AnimScaleTransform;
    engine::Ref<engine::ui::UIWidget> m_AlphaWidget;
    engine::Ref<engine::Node> m_RotationTransform;

    KXUIEffect_SkillMoveTargetCurveBase() = default;
    KXUIEffect_SkillMoveTargetCurveBase(const KXUIEffect_SkillMoveTargetCurveBase& other);

    // The control points mean something only after StartCurve has built the path.
    engine::Vec3 GetControl1() const { return control1_; }
    engine::Vec3 GetControl2() const { return control2_; }
    float GetCurveFactor() const { return curveFactor_; }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void StartCurve(const KXSkillDirectSequenceInfoData& step, engine::Vec3 from, engine::Vec3 to,
                    float duration, bool flipSide);
    void OnUpdateEffect() override;

private:
    void BuildCurve();
    void StepCurve();

    // A negative value bows the path to the other side, just as flipSide_ does.
    float curveFactor_ = 1;
    bool flipSide_ = false;
    // Both factors are drawn anew at each start, before BuildCurve reads them, so these defaults
    // never shape a path.
    float bezierFactor1_ = 1;
    float bezierFactor2_ = 1;
    engine::Vec3 startPosition_;
    engine::Vec3 endPosition_;
    engine::Vec3 control1_;
    engine::Vec3 control2_;
    SkillFlightCurves curves_;
};

class KXUIEffect_SkillMoveTargetCurve final
    : public engine::Cloneable<KXUIEffect_SkillMoveTargetCurve, KXUIEffect_SkillMoveTargetCurveBase> {
public:
    void StartAnimation(const KXSkillDirectSequenceInfoData& step, engine::Vec3 from, engine::Vec3 to,
                        float duration, bool flipSide) {
        StartCurve(step, from, to, duration, flipSide);
    }
};

}  // namespace kx
