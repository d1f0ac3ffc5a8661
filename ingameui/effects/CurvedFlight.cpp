/*
 * Builds and samples the sideways-bowed paths of flying effects. A caller picks a side vector,
 * Make turns it and the two end points into four Bezier points, and At reads positions from them.
 */
#include "ingameui/effects/CurvedFlight.h"

#include <cmath>

#include "engine/Random.h"
#include "foundation/math/MathUtil.h"

namespace kx {

engine::Vec3 CurvedFlight::LeftSide(engine::Vec3 from, engine::Vec3 to) {
    const engine::Vec3 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Avoids a division by zero; the zero side also leaves the path without a bow.
    if (length <= 0) {
        return {};
    }
    // cross((0, 0, 1), d / |d|)
    return {-d.y / length, d.x / length, 0};
}

engine::Vec3 CurvedFlight::RandomSide(engine::Vec3 from, engine::Vec3 to) {
    const engine::Vec3 side = LeftSide(from, to);
    return engine::Random::Value() < 0.5f ? side * -1.0f : side;
}

CurvedFlight CurvedFlight::Make(engine::Vec3 start, engine::Vec3 end, engine::Vec3 side, float curveFactor) {
    const engine::Vec3 d = end - start;
    const engine::Vec3 push = side * curveFactor;
    // From (0, 0, 0) to (6, 0, 0) with side (0, 1, 0) and factor 2, the inner points are (3, 2, 0)
    // and (2, 2, 0).
    return {start, start + d * 0.5f + push, start + d * (1.0f / 3.0f) + push, end};
}

engine::Vec3 CurvedFlight::At(float t) const {
    return MathUtil::CubicBezier(start, control1, control2, end, t);
}

}  // namespace kx
