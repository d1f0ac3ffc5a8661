/*
 * Adds mouse movement to the angles of two nodes, one axis each, and clamps the results.
 */
#include "tools/debug/TestLightController.h"

#include <algorithm>
#include <cmath>

#include "engine/CloneMap.h"
#include "engine/ui/Input.h"

namespace kx {

namespace {

// An angle in degrees read in -180 .. 180.
float Signed(float degrees) {
    // 350 becomes 530, wraps to 170 and returns -10. fmod keeps the sign of its input, so -200
    // gives -20, is lifted to 340 and returns 160. An input of 180 returns -180.
    float wrapped = std::fmod(degrees + 180.0f, 360.0f);
    if (wrapped < 0) {
        wrapped += 360.0f;
    }
    return wrapped - 180.0f;
}

}  // namespace

void TestLightController::Update() {
    const float x = engine::ui::Input::GetMouseAxisX();
    const float y = engine::ui::Input::GetMouseAxisY();
    engine::Node* light = m_LightTransform.Get();
    engine::Node* parent = m_LightParentform.Get();
    if ((x == 0 && y == 0) || light == nullptr || parent == nullptr) {
        return;
    }
    // Made signed before clamping: with limits of -30 and 30, a raw 350 would jump to 30 instead
    // of staying at -10.
    const float tilt = Signed(light->GetTransform().GetLocalEulerAngles().x - y * m_LightAngneStrength);
    light->GetTransform().SetLocalEulerAngles({std::clamp(tilt, m_MinXAngle, m_MaxXAngle), 0, 0});
    engine::Vec3 turn = parent->GetTransform().GetLocalEulerAngles();
    // Only y changes here, so the parent keeps its x and z angles.
    turn.y = std::clamp(Signed(turn.y + x * m_LightAngneStrength), m_MinYAngle, m_ManYAngle);
    parent->GetTransform().SetLocalEulerAngles(turn);
}

void TestLightController::RemapReferences(const engine::CloneMap& map) {
    m_LightTransform = map.Remap(m_LightTransform);
    m_LightParentform = map.Remap(m_LightParentform);
}

}  // namespace kx
