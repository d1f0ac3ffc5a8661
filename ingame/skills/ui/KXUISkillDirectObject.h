#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/ui/Animation.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UIPanel.h"

namespace kx {

// The root of an animated object that a skill's presentation step names by path: an animation whose clip
// gives the play length, an optional particle burst played every time it is shown, and the panels whose
// sorting order follows the effect that shows it. Skill effects load these once, keep them and show,
// hide and re-order them.
class KXUISkillDirectObject final : public engine::Cloneable<KXUISkillDirectObject> {
public:
    // Template settings.
    engine::Ref<engine::ui::Animation> m_Animation;
    // The clip of m_Animation whose length is the object's play length.
    std::string m_ClipName;
    engine::Ref<engine::ui::ParticleSystem> m_PrewardParticle;

    KXUISkillDirectObject() = default;
    // Template settings only: the path and the collected panels belong to each copy.
    KXUISkillDirectObject(const KXUISkillDirectObject& other);

    // Collects the panels of the node and its children.
    bool Initialize();
    void SetActive(bool active);
    // Nothing before Initialize.
    void SetSortingOrder(int order);
    // 0 without an animation or clip.
    float GetAnimationDuration() const;
    // Attached with its local position, rotation and scale reset.
    void SetParent(engine::Transform* parent);

    const std::string& GetPath() const { return path_; }
    void SetPath(std::string path) { path_ = std::move(path); }
    std::size_t GetPanelCount() const { return panels_.size(); }

    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Collect(engine::Node& node);

    std::string path_;
    std::vector<engine::Ref<engine::ui::UIPanel>> panels_;
};

}  // namespace kx
