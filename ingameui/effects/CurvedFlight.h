#pragma once

#include "engine/Math.h"

namespace kx {

// The curved flights of the effects: a cubic Bezier from start to end whose inner points lie at one half
// and one third of the way, both pushed sideways by a curve factor.
struct CurvedFlight {
    engine::Vec3 start{};
    engine::Vec3 control1{};
    engine::Vec3 control2{};
    engine::Vec3 end{};

    // The flight direction turned a quarter turn counter-clockwise in the screen plane (x right, y up);
    // zero for a flight of no length.
    static engine::Vec3 LeftSide(engine::Vec3 from, engine::Vec3 to);
    // LeftSide or its opposite, at even odds from the engine's random source.
    static engine::Vec3 RandomSide(engine::Vec3 from, engine::Vec3 to);
    static CurvedFlight Make(engine::Vec3 start, engine::Vec3 end, engine::Vec3 side, float curveFactor);
    // The point at path parameter t (clamped to 0..1).
    engine::Vec3 At(float t) const;
};

}  // namespace kx
