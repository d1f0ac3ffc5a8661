#pragma once

#include "engine/ui/UIWidget.h"
#include "ingameui/popups/skilleffects/KXUIEffect_SkillEffectBase.h"
#include "ingameui/popups/skilleffects/SkillFlightCurves.h"

namespace kx {

// A skill effect flying in a straight line from a source to a target, with its script step's move, alpha,
// scale and spin curves; it either faces its target or spins from a start turn that fades with distance.
class KXUIEffect_SkillMoveTargetBase
    : public engine::Cloneable<KXUIEffect_SkillMoveTargetBase, KXUIEffect_SkillEffectBase> {
public:
    // Template settings.
    engine::Ref<engine::ui::UIWidget> m_AlphaWidget;
    engine::Ref<engine::Node> m_RotationTransform;
    engine::Ref<engine::Node> m_ScaleTransform;

    KXUIEffect_SkillMoveTargetBase() = default;
    KXUIEffect_SkillMoveTargetBase(const KXUIEffect_SkillMoveTargetBase& other);

    float GetStartRotation() const { return curves_.startRotation; }
    float GetEndRotation() const { return curves_.endRotation; }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void StartMove(const KXSkillDirectSequenceInfoData& step, engine::Vec3 from, engine::Vec3 to, float scale,
                   float duration);
    void OnUpdateEffect() override;

private:
    void FaceDirection(engine::Vec3 from, engine::Vec3 to);
    void StepMove();

    engine::Vec3 moveDelta_;
    engine::Vec3 startPosition_;
    SkillFlightCurves curves_;
};

class KXUIEffect_SkillMoveTarget final
    : public engine::Cloneable<KXUIEffect_SkillMoveTarget, KXUIEffect_SkillMoveTargetBase> {
public:
    void StartAnimation(const KXSkillDirectSequenceInfoData& step, engine::Vec3 from, engine::Vec3 to,
                        float scale, float duration) {
        StartMove(step, from, to, scale, duration);
    }
};

}  // namespace kx
