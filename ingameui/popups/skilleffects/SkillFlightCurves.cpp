/*
 * Copies a script step's curves into one object and derives the two angles that a flier's spin is
 * blended between. Load must run before Spin, which uses those angles.
 */
#include "ingameui/popups/skilleffects/SkillFlightCurves.h"

#include "foundation/singleton/SingletonHelper.h"
#include "ingame/skills/presentation/KXSkillPropertyData.h"
#include "ingameui/popups/skilleffects/SkillFlightTurn.h"

namespace kx {

void SkillFlightCurves::Load(const KXSkillDirectSequenceInfoData& step, engine::Vec3 from, engine::Vec3 to) {
    move = step.m_MoveAnim;
    alpha = step.m_AlphaAnim;
    scale = step.m_ScaleAnim;
    rotation = step.m_RotationAnimZ;
    lookAtForward = step.m_LookAtForward;
    const KXSkillPropertyData* property = SingletonHelper<KXSkillPropertyData>::Instance();
    const float factor = property != nullptr ? property->m_SkillRotationStartRotationFactor
                                             : KXSkillPropertyData{}.m_SkillRotationStartRotationFactor;
    startRotation = SkillFlightTurn::StartRotation(from, to, step.m_MoveStandardDistance, factor);
    // The curve's last value scales two full turns: 1 gives 720 degrees, 0.5 gives 360.
    endRotation = rotation.Evaluate(1) * 720.0f;
}

void SkillFlightCurves::Spin(engine::Node* turned, float t) const {
    if (lookAtForward || turned == nullptr) {
        return;
    }
    const float spin = rotation.Evaluate(t);
    // With a start of 90 and an end of 720, a curve value of 0.5 gives 90 + 630 * 0.5 = 405
    // degrees.
    turned->GetTransform().SetLocalEulerAngles({0, 0, startRotation + (endRotation - startRotation) * spin});
}

}  // namespace kx
