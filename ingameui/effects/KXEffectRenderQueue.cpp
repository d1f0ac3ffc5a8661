/*
 * Keeps the panels under a node drawn just in front of, behind or level with a target widget, and
 * shows the particles only while that widget is drawn. Step does the work: it finds the target,
 * collects panels and particles once, then follows the target's render queue. SetTarget runs a
 * Step at once.
 */
#include "ingameui/effects/KXEffectRenderQueue.h"

#include <algorithm>

#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "engine/ui/RenderQueuePlacement.h"

namespace kx {

void KXEffectRenderQueue::SetTarget(engine::ui::UIWidget* target) {
    m_Target = target;
    Step();
}

void KXEffectRenderQueue::InitRenderer() {
    panels_.clear();
    particles_.clear();
    Collect(GetNode());
    // Starts from the real state: one enabled system is enough to count as shown.
    particlesShown_ = std::any_of(particles_.begin(), particles_.end(),
                                  [](const auto& particle) { return particle && particle->IsEnabled(); });
    collected_ = true;
}

void KXEffectRenderQueue::Collect(engine::Node& node) {
    for (auto* panel : node.GetComponents<engine::ui::UIPanel>()) {
        panels_.emplace_back(panel);
    }
    for (auto* particle : node.GetComponents<engine::ui::ParticleSystem>()) {
        particles_.emplace_back(particle);
    }
    for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
        Collect(*node.GetChild(i));
    }
}

void KXEffectRenderQueue::Step() {
    if (!m_Target && GetNode().GetParent() != nullptr) {
        m_Target = GetNode().GetComponentInParent<engine::ui::UIWidget>();
    }
    const engine::ui::UIWidget* target = m_Target.Get();
    if (target == nullptr) {
        return;
    }
    // The collected_ flag stops a node without panels or particles from being searched again on
    // each step. Placement begins with the next Step.
    if (!collected_ && panels_.empty() && particles_.empty()) {
        InitRenderer();
        return;
    }
    // A widget that is not shown keeps the draw call of the last frame it was drawn in.
    const engine::ui::DrawCall& drawCall = target->GetDrawCall();
    if (drawCall.panel == nullptr || !target->IsEnabled() || !target->GetNode().IsActiveInHierarchy()) {
        ShowParticles(false);
        return;
    }
    ShowParticles(true);
    // For a target at queue 3000, FRONT gives 3001 and BACK 2999; m_QueueOffset is added only when
    // placing.
    const int delta = m_type == RenderQueueType::FRONT ? 1 : m_type == RenderQueueType::BACK ? -1 : 0;
    const int queue = drawCall.renderQueue + delta;
    if (queue == lastQueue_) {
        return;
    }
    lastQueue_ = queue;
    for (const auto& panel : panels_) {
        if (engine::ui::UIPanel* shown = panel.Get()) {
            engine::ui::RenderQueuePlacement::Place(*shown, drawCall, queue + m_QueueOffset);
        }
    }
}

void KXEffectRenderQueue::ShowParticles(bool shown) {
    if (shown == particlesShown_) {
        return;
    }
    particlesShown_ = shown;
    for (const auto& particle : particles_) {
        if (engine::ui::ParticleSystem* system = particle.Get()) {
            system->SetEnabled(shown);
        }
    }
}

// Points the references at the counterparts the map gives, so a clone drives its own panels and
// particles.
void KXEffectRenderQueue::RemapReferences(const engine::CloneMap& map) {
    m_Target = map.Remap(m_Target);
    for (auto& panel : panels_) {
        panel = map.Remap(panel);
    }
    for (auto& particle : particles_) {
        particle = map.Remap(particle);
    }
}

}  // namespace kx
