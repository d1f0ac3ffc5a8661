#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace kx {

enum class RenderQueueType : int { FRONT = 0, BACK = 1, SAME = 2 };

// Keeps the renderers under its node drawing just in front of, just behind, or together with a UI widget,
// following the widget's draw call every frame. Our renderers are the panels of the subtree, placed in the
// panel order by render queue; the particle systems of the subtree stop while the widget is not drawn.
class KXEffectRenderQueue final : public engine::Cloneable<KXEffectRenderQueue> {
public:
    RenderQueueType m_type = RenderQueueType::FRONT;
    // The widget to follow; the nearest widget of the node or its parents when unset.
    engine::Ref<engine::ui::UIWidget> m_Target;
    int m_QueueOffset = 0;

    void SetTarget(engine::ui::UIWidget* target);
    void ForceUpdate() { Step(); }
    // Collects the panels and particle systems of the subtree, the node first, depth first.
    void InitRenderer();
    // The next step writes the queue again, even when it did not change.
    void RecalcRenderQueue() { lastQueue_ = 0; }
    int GetAppliedQueue() const { return lastQueue_; }

    void LateUpdate() override { Step(); }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Step();
    void ShowParticles(bool shown);
    void Collect(engine::Node& node);

    std::vector<engine::Ref<engine::ui::UIPanel>> panels_;
    std::vector<engine::Ref<engine::ui::ParticleSystem>> particles_;
    bool collected_ = false;
    bool particlesShown_ = true;
    int lastQueue_ = 0;
};

}  // namespace kx
