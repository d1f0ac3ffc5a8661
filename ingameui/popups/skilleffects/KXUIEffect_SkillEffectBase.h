#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Ref.h"
#include "ingame/skills/presentation/KXSkillDirectSequenceInfoData.h"
#include "ingame/skills/ui/KXUISkillDirectObject.h"
#include "ingameui/effects/KXUIEffect.h"

namespace kx {

// What every skill effect shares: it runs for a duration and shows the animated objects its script step
// names, loading each path once and keeping the objects for the next use of the pooled effect.
class KXUIEffect_SkillEffectBase : public engine::Cloneable<KXUIEffect_SkillEffectBase, KXUIEffect> {
public:
    // Template settings.
    engine::Ref<engine::Node> m_SkillDirectObjectParent;

    KXUIEffect_SkillEffectBase() = default;
    // Template settings only: loaded objects belong to each copy.
    KXUIEffect_SkillEffectBase(const KXUIEffect_SkillEffectBase& other);

    float GetDuration() const { return duration_; }
    void HideDirectObjects();
    KXUISkillDirectObject* FindDirectObject(const std::string& path) const;
    // None for an empty path or a template that is missing or carries no skill direct object.
    KXUISkillDirectObject* LoadDirectObject(const std::string& path);
    std::size_t GetDirectObjectCount() const { return directObjects_.size(); }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void StartSkillEffect(const KXSkillDirectSequenceInfoData& step, float duration);
    bool IsDurationOver() const { return GetElapsedTime() >= duration_; }

    void OnUpdateEffect() override;
    void OnDeactivate() override;

private:
    float duration_ = 0;
    std::vector<engine::Ref<KXUISkillDirectObject>> directObjects_;
};

}  // namespace kx
