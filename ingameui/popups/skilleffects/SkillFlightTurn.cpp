/*
 * Stateless angle arithmetic for skill flights, worked out from the start and target points.
 */
#include "ingameui/popups/skilleffects/SkillFlightTurn.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kx {

float SkillFlightTurn::StartRotation(engine::Vec3 from, engine::Vec3 to, float standardDistance,
                                     float factor) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // With factor 80, a flight of 1 against a standard distance of 4 gives t = 0.25 and 60
    // degrees. A standard distance of zero or less gives no turn.
    const float t = standardDistance > 0 ? std::clamp(distance / standardDistance, 0.0f, 1.0f) : 1.0f;
    return factor + (0.0f - factor) * t;
}

float SkillFlightTurn::Heading(engine::Vec3 from, engine::Vec3 to, bool testX) {
    const engine::Vec3 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Coinciding points have no direction, and dividing by this length would fail.
    if (length <= 0) {
        return 0;
    }
    const engine::Vec3 dir{d.x / length, d.y / length, d.z / length};
    // Rounding can push the component just past 1, where acos returns NaN.
    const float angle = std::acos(std::clamp(dir.y, -1.0f, 1.0f)) * 180.0f / std::numbers::pi_v<float>;
    const bool clockwise = testX ? dir.x > 0 : dir.y < 0;
    return clockwise ? 360.0f - angle : angle;
}

}  // namespace kx
