/*
 * Shows, hides, re-orders and times one animated skill object. A copy takes over the template
 * settings but starts with no path and no panels, so Initialize has to run on it before
 * SetSortingOrder reaches anything.
 */
#include "ingame/skills/ui/KXUISkillDirectObject.h"

#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/nodes/TransformUtil.h"

namespace kx {

KXUISkillDirectObject::KXUISkillDirectObject(const KXUISkillDirectObject& other)
    : Cloneable(other),
      m_Animation(other.m_Animation),
      m_ClipName(other.m_ClipName),
      m_PrewardParticle(other.m_PrewardParticle) {}

bool KXUISkillDirectObject::Initialize() {
    // Without the clear, a second Initialize would list each panel twice.
    panels_.clear();
    Collect(GetNode());
    return true;
}

// Walks the subtree depth first, a node's own panel before those of its children.
void KXUISkillDirectObject::Collect(engine::Node& node) {
    if (auto* panel = node.GetComponent<engine::ui::UIPanel>()) {
        panels_.emplace_back(panel);
    }
    for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
        Collect(*node.GetChild(i));
    }
}

void KXUISkillDirectObject::SetActive(bool active) {
    NodeUtil::SetActive(GetNode(), active);
    if (active) {
        // The node is active by now. Each SetActive(true) calls Play, even on an object already
        // shown, while hiding leaves the particle alone.
        if (engine::ui::ParticleSystem* particle = m_PrewardParticle.Get()) {
            particle->Play();
        }
    }
}

void KXUISkillDirectObject::SetSortingOrder(int order) {
    for (const auto& ref : panels_) {
        if (engine::ui::UIPanel* panel = ref.Get()) {
            panel->SetSortingOrder(order);
        }
    }
}

float KXUISkillDirectObject::GetAnimationDuration() const {
    const engine::ui::Animation* animation = m_Animation.Get();
    const engine::ui::AnimationClip* clip = animation != nullptr ? animation->GetClip(m_ClipName) : nullptr;
    return clip != nullptr ? clip->length : 0.0f;
}

void KXUISkillDirectObject::SetParent(engine::Transform* parent) {
    TransformUtil::AttachChild(parent, &GetTransform());
    TransformUtil::ResetLocal(&GetTransform());
}

// The copied references still name the template's components until the map replaces them.
void KXUISkillDirectObject::RemapReferences(const engine::CloneMap& map) {
    m_Animation = map.Remap(m_Animation);
    m_PrewardParticle = map.Remap(m_PrewardParticle);
}

}  // namespace kx
