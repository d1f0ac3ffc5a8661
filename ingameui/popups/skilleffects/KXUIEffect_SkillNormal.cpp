/*
 * Turns and scales the nodes of a skill effect, then hands the script step and duration to the
 * base class to play.
 */
#include "ingameui/popups/skilleffects/KXUIEffect_SkillNormal.h"

#include "engine/CloneMap.h"

namespace kx {

KXUIEffect_SkillNormal::KXUIEffect_SkillNormal(const KXUIEffect_SkillNormal& other)
    : Cloneable(other),
      m_RotateTransform(other.m_RotateTransform),
      m_ScaleTransform(other.m_ScaleTransform) {}

void KXUIEffect_SkillNormal::StartAnimation(const KXSkillDirectSequenceInfoData& step, float scale, bool flip,
                                            float duration) {
    // Either transform may be unset and is then skipped. Both are written before the start, so the
    // effect begins in its final pose.
    if (engine::Node* rotate = m_RotateTransform.Get()) {
        rotate->GetTransform().SetLocalEulerAngles({0, 0, flip ? 180.0f : 0.0f});
    }
    if (engine::Node* scaled = m_ScaleTransform.Get()) {
        scaled->GetTransform().SetLocalScale({scale, scale, scale});
    }
    StartSkillEffect(step, duration);
}

void KXUIEffect_SkillNormal::RemapReferences(const engine::CloneMap& map) {
    // The copy constructor takes over the template's references, so without these steps a clone
    // would turn the template's nodes.
    KXUIEffect_SkillEffectBase::RemapReferences(map);
    m_RotateTransform = map.Remap(m_RotateTransform);
    m_ScaleTransform = map.Remap(m_ScaleTransform);
}

}  // namespace kx
