/*
 * Small components that tie a node's scale or lifetime to simple rules: one holds a world scale,
 * one switches its node off after a measured time, and one destroys its node on Start.
 */
#include "ingameui/effects/EffectLifetimeParts.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/Time.h"
#include "foundation/nodes/ComponentUtil.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/nodes/TransformUtil.h"

namespace kx {
namespace {

// A node without a parent passes. One zero axis, as in (1, 0, 1), is enough to fail, since no
// local scale can restore a size along it.
bool ParentScaleIsUsable(const engine::Transform& transform) {
    const engine::Node* parent = transform.GetNode().GetParent();
    if (parent == nullptr) {
        return true;
    }
    const engine::Vec3 scale = parent->GetTransform().GetLossyScale();
    return scale.x != 0 && scale.y != 0 && scale.z != 0;
}

}  // namespace

void KXUIEffectScaleAdjust::OnEnable() {
    // Applies the scale at once, so the node need not wait for its next update.
    Update();
}

void KXUIEffectScaleAdjust::Update() {
    // A parent squashed to zero has no scale to make up for.
    if (ParentScaleIsUsable(GetTransform())) {
        TransformUtil::SetWorldScale(GetTransform(), m_ScaleFactor);
    }
}

void KXEffectAutoDeactive::OnEnable() {
    started_ = false;
    timer_ = 0;
}

void KXEffectAutoDeactive::Update() {
    if (!started_) {
        // Measured once and kept across later enables, because OnEnable leaves measured_ alone.
        if (!measured_) {
            std::vector<engine::ui::ParticleSystem*> systems;
            ComponentUtil::GatherInChildren(&GetNode(), systems);
            duration_ = 0;
            for (const engine::ui::ParticleSystem* system : systems) {
                // A particle born at the very end still lives its full lifetime. Systems of 1.0 +
                // 0.5 and 0.8 + 1.2 seconds give 2.0.
                duration_ = std::max(duration_, system->duration + system->startLifetime);
            }
            measured_ = true;
        }
        started_ = true;
        // The first update after an enable only arms the timer; its frame time is not counted.
        return;
    }
    timer_ += engine::Time::GetDeltaTime();
    if (timer_ >= duration_) {
        NodeUtil::SetActive(GetNode(), false);
    }
}

void KXAutoDestroy::Start() {
    NodeUtil::Destroy(&GetNode());
}

}  // namespace kx
