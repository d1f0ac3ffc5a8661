#pragma once

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/ParticleSystem.h"
#include "ingameui/effects/KXUIEffect.h"

namespace kx {

// A brick hit: one of three groups shows, by the hits the brick has left.
class KXUIEffect_GimmickBrickHit final : public engine::Cloneable<KXUIEffect_GimmickBrickHit, KXUIEffect> {
public:
    float m_DurationTime = 2.0f;
    engine::Ref<engine::Node> m_HitGroup01;
    engine::Ref<engine::Node> m_HitGroup02;
    engine::Ref<engine::Node> m_HitGroup03;

    bool StartAnimation(int remaining);
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnUpdateEffect() override;
};

// A bubble hit: the last hit and the others show different groups.
class KXUIEffect_GimmickBubbleHit final : public engine::Cloneable<KXUIEffect_GimmickBubbleHit, KXUIEffect> {
public:
    float m_DurationTime = 2.0f;
    engine::Ref<engine::Node> m_HPGroup01;
    engine::Ref<engine::Node> m_HPGroup02;

    bool StartAnimation(int remaining);
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnUpdateEffect() override;
};

// The heart of a heart-ring box flying straight to the block it changes; it arrives a little before
// the change it announces.
class KXUIEffect_GimmickHeartRingBoxMoveTarget final
    : public engine::Cloneable<KXUIEffect_GimmickHeartRingBoxMoveTarget, KXUIEffect> {
public:
    engine::Ref<engine::ui::ParticleSystem> m_ParticleSystem;
    float m_MoveAdjustTime = 0.1f;

    void Set(engine::Vec3 from, engine::Vec3 to, float duration);
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnUpdateEffect() override;

private:
    engine::Vec3 start_{};
    engine::Vec3 delta_{};
    float speed_ = 1.0f;
};

// A lightning line from a transmission tower to one of its targets, drawn at the target and turned
// towards the tower.
class KXUIEffect_BlockCandyLightning final
    : public engine::Cloneable<KXUIEffect_BlockCandyLightning, KXUIEffect> {
public:
    float m_DurationTime = 2.0f;
    float m_ScaleFactor = 8.0f;
    engine::Ref<engine::Node> m_ScaleTransform;
    // The line; its local y scale is the line's length scale.
    engine::Ref<engine::Node> m_LightningParticleSystem;

    void StartAnimation(engine::Vec3 from, engine::Vec3 to);
    float GetLengthScale() const { return lengthScale_; }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnUpdateEffect() override;

private:
    float lengthScale_ = 1.0f;
};

}  // namespace kx
