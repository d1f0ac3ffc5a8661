/*
 * Runs short board effects: hit displays that choose a node group, a straight flight and a
 * stretched lightning line. A start call sets up the picture, and OnUpdateEffect then ends the
 * effect by elapsed time or on arrival.
 */
#include "ingameui/effects/GimmickEffects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "foundation/nodes/NodeUtil.h"

namespace kx {
namespace {

// Switches just the given group and leaves the others alone, so callers go through all their
// groups.
void ShowOnly(const engine::Ref<engine::Node>& group, bool show) {
    if (engine::Node* node = group.Get()) {
        NodeUtil::SetActive(*node, show);
    }
}

}  // namespace

bool KXUIEffect_GimmickBrickHit::StartAnimation(int remaining) {
    // The three tests exclude each other: 0 or less shows the first group, 1 the second, 2 or more
    // the third.
    ShowOnly(m_HitGroup01, remaining < 1);
    ShowOnly(m_HitGroup02, remaining == 1);
    ShowOnly(m_HitGroup03, remaining > 1);
    return true;
}

void KXUIEffect_GimmickBrickHit::OnUpdateEffect() {
    if (GetElapsedTime() >= m_DurationTime) {
        Finish();
    }
}

void KXUIEffect_GimmickBrickHit::RemapReferences(const engine::CloneMap& map) {
    m_HitGroup01 = map.Remap(m_HitGroup01);
    m_HitGroup02 = map.Remap(m_HitGroup02);
    m_HitGroup03 = map.Remap(m_HitGroup03);
}

bool KXUIEffect_GimmickBubbleHit::StartAnimation(int remaining) {
    ShowOnly(m_HPGroup01, remaining < 1);
    ShowOnly(m_HPGroup02, remaining > 0);
    return true;
}

void KXUIEffect_GimmickBubbleHit::OnUpdateEffect() {
    if (GetElapsedTime() >= m_DurationTime) {
        Finish();
    }
}

void KXUIEffect_GimmickBubbleHit::RemapReferences(const engine::CloneMap& map) {
    m_HPGroup01 = map.Remap(m_HPGroup01);
    m_HPGroup02 = map.Remap(m_HPGroup02);
}

void KXUIEffect_GimmickHeartRingBoxMoveTarget::Set(engine::Vec3 from, engine::Vec3 to, float duration) {
    start_ = from;
    delta_ = to - from;
    // A duration of 0.6 less the default 0.1 leaves 0.5 s, so the speed is 2 and t reaches 0.5
    // after 0.25 s. The 0.1 floor keeps very short durations from dividing by zero or a negative
    // time.
    speed_ = std::abs(1.0f / std::max(0.1f, duration - m_MoveAdjustTime));
    // Places the piece right away instead of leaving it at its old position until the next update.
    OnUpdateEffect();
}

void KXUIEffect_GimmickHeartRingBoxMoveTarget::OnUpdateEffect() {
    const float t = std::min(1.0f, GetElapsedTime() * speed_);
    SetWorldPosition(start_ + delta_ * t);
    engine::Transform& transform = GetTransform();
    transform.SetLocalScale({1, 1, 1});
    engine::Vec3 local = transform.GetLocalPosition();
    // Has to follow SetWorldPosition, which would otherwise bring the depth of the path back.
    local.z = 0;
    transform.SetLocalPosition(local);
    if (t >= 1.0f) {
        Finish();
    }
}

void KXUIEffect_GimmickHeartRingBoxMoveTarget::RemapReferences(const engine::CloneMap& map) {
    m_ParticleSystem = map.Remap(m_ParticleSystem);
}

void KXUIEffect_BlockCandyLightning::StartAnimation(engine::Vec3 from, engine::Vec3 to) {
    SetWorldPosition(to);
    const engine::Vec3 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // From (0, 0, 0) to (3, 4, 0) the length is 5, and the default factor of 8 gives 40.
    lengthScale_ = length * m_ScaleFactor;
    if (engine::Node* line = m_LightningParticleSystem.Get()) {
        line->GetTransform().SetLocalScale({1, lengthScale_, 1});
    }
    // The angle between the world up vector and the direction to the target.
    float angle = 0;
    if (length > 0) {
        // Rounding can push the ratio slightly past 1, where acos gives no number.
        const float cosine = std::clamp(d.y / length, -1.0f, 1.0f);
        angle = std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
    }
    if (engine::Node* turned = m_ScaleTransform.Get()) {
        turned->GetTransform().SetRotation(
            engine::Quat::FromEuler({0, 0, from.x < to.x ? 360.0f - angle : angle}));
    }
}

void KXUIEffect_BlockCandyLightning::OnUpdateEffect() {
    if (GetElapsedTime() >= m_DurationTime) {
        Finish();
    }
}

void KXUIEffect_BlockCandyLightning::RemapReferences(const engine::CloneMap& map) {
    m_ScaleTransform = map.Remap(m_ScaleTransform);
    m_LightningParticleSystem = map.Remap(m_LightningParticleSystem);
}

}  // namespace kx
