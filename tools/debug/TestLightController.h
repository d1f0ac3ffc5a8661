#pragma once

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Ref.h"

namespace kx {

// Turns a light with the mouse: up and down tilt the light about its x axis, left and right turn its
// parent about the y axis, each within its limits.
class TestLightController : public engine::Cloneable<TestLightController> {
public:
    float m_LightAngneStrength = 1;
    float m_MinXAngle = 0;
    float m_MaxXAngle = 0;
    float m_MinYAngle = 0;
    float m_ManYAngle = 0;
    engine::Ref<engine::Node> m_LightTransform;
    engine::Ref<engine::Node> m_LightParentform;

    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace kx
