#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/ParticleSystem.h"

namespace kx {

// Keeps its node's world scale at m_ScaleFactor whatever its parents' scale, on enable and every frame.
class KXUIEffectScaleAdjust final : public engine::Cloneable<KXUIEffectScaleAdjust> {
public:
    float m_ScaleFactor = 1.0f;

    void OnEnable() override;
    void Update() override;
};

// Switches its node off once its longest particle system has run out; re-armed on every enable.
class KXEffectAutoDeactive final : public engine::Cloneable<KXEffectAutoDeactive> {
public:
    float GetDuration() const { return duration_; }

    void OnEnable() override;
    void Update() override;

private:
    bool measured_ = false;
    bool started_ = false;
    float duration_ = 0;
    float timer_ = 0;
};

// Destroys its node as soon as it runs: a marker that must never reach the screen.
class KXAutoDestroy final : public engine::Cloneable<KXAutoDestroy> {
public:
    void Start() override;
};

}  // namespace kx
