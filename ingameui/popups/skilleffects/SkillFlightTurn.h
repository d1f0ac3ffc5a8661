#pragma once

#include "engine/Math.h"

namespace kx {

// How a flying skill effect is turned: the start spin that fades with the flight's length, and the
// heading towards its target.
struct SkillFlightTurn {
    // The whole factor for a flight of no length, 0 at or beyond the standard distance.
    static float StartRotation(engine::Vec3 from, engine::Vec3 to, float standardDistance, float factor);
    // The z angle in degrees that turns the up axis towards the target. The straight flight tests the sign
    // of x (turning clockwise to the right), the curved one the sign of y.
    static float Heading(engine::Vec3 from, engine::Vec3 to, bool testX);
};

}  // namespace kx
