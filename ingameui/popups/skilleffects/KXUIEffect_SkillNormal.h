#pragma once

#include "ingameui/popups/skilleffects/KXUIEffect_SkillEffectBase.h"

namespace kx {

// A skill effect that plays in place, turned half round when flipped; it runs at least as long as the
// longest animation of its objects.
class KXUIEffect_SkillNormal final
    : public engine::Cloneable<KXUIEffect_SkillNormal, KXUIEffect_SkillEffectBase> {
public:
    // Template settings.
    engine::Ref<engine::Node> m_RotateTransform;
    engine::Ref<engine::Node> m_ScaleTransform;

    KXUIEffect_SkillNormal() = default;
    KXUIEffect_SkillNormal(const KXUIEffect_SkillNormal& other);

    void StartAnimation(const KXSkillDirectSequenceInfoData& step, float scale, bool flip, float duration);

    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace kx
