/*
 * Paints a place in layers, from back to front, for one point at a time. PixelOf starts with sky
 * or ground, adds waves and the sun, and builds the place's buildings, boat or awning separately
 * in `front`. That layer then goes over the background, and the rounded frame cuts the result
 * last.
 */
#include "uikit/art/SceneryArt.h"

#include <cmath>

#include "uikit/art/BuildingArt.h"

namespace kx::art {
namespace {

constexpr Color kSkyTop{0.45f, 0.72f, 0.98f, 1};
constexpr Color kSkyLow{0.85f, 0.94f, 1.0f, 1};
constexpr Color kGrass{0.45f, 0.74f, 0.32f, 1};
constexpr Color kSea{0.20f, 0.50f, 0.80f, 1};
constexpr float kHorizon = 0.45f;

// A building of that grade standing on the horizon at `cu`, `scale` times its icon size.
Color BuildingAt(int grade, float cu, float scale, Point p) {
    // The building's own line v = 0.82 lands on the horizon at any scale, so changing the scale
    // never lifts it off the ground.
    const Point q{(p.u - cu) / scale, (p.v - kHorizon) / scale + 0.82f, p.pixel / scale};
    return BuildingArt::PixelOf(grade, q);
}

Color Boat(Point p) {
    // The hull is a trapezium made of two triangles that share a diagonal.
    const float hull = TriangleSd(p, -0.5f, 0.5f, 0.5f, 0.5f, 0.35f, 0.68f);
    const float hullBack = TriangleSd(p, -0.5f, 0.5f, 0.35f, 0.68f, -0.35f, 0.68f);
    const float sail = TriangleSd(p, 0.02f, -0.1f, 0.02f, 0.44f, 0.4f, 0.44f);
    const float mast = BoxSd(p, 0, 0.2f, 0.015f, 0.32f, 0);
    Color out = Fill(Color{0.6f, 0.35f, 0.2f, 1}, std::min(hull, hullBack), 0.03f, p, false);
    out = Over(Fill(Color::White(), sail, 0.02f, p, false), out);
    return Over(Flat(Color{0.3f, 0.2f, 0.1f, 1}, mast, p), out);
}

Color Awning(Point p) {
    const float sd = BoxSd(p, 0, -0.12f, 0.62f, 0.1f, 0.02f);
    const bool stripe = std::fmod(p.u + 2.0f, 0.2f) < 0.1f;
    return Fill(stripe ? Color{0.9f, 0.2f, 0.2f, 1} : Color::White(), sd, 0.02f, p, false);
}

}  // namespace

Color SceneryArt::PixelOf(Place place, Point p) {
    const bool sea = place == Place::Harbour;
    // The sky's blend runs from 0 at the top edge to 1 at the horizon.
    Color out = p.v < kHorizon ? Mix(kSkyTop, kSkyLow, (p.v + 1) / (kHorizon + 1)) : (sea ? kSea : kGrass);
    if (sea && p.v > kHorizon && std::fmod(p.u * 3 + p.v * 9 + 20.0f, 1.0f) < 0.08f) {
        out = Shade(kSea, 1.3f);
    }
    // A sun in the corner.
    if (CircleSd(p, 0.62f, -0.62f, 0.16f) < 0) {
        out = Color{1.0f, 0.9f, 0.4f, 1};
    }
    Color front = kClear;
    switch (place) {
        case Place::Town:
            // Later buildings cover earlier ones where they overlap.
            for (auto [grade, cu] : {std::pair{3, -0.55f}, {9, 0.0f}, {6, 0.55f}}) {
                front = Over(BuildingAt(grade, cu, 0.42f, p), front);
            }
            break;
        case Place::Harbour:
            front = Over(BuildingAt(11, -0.6f, 0.35f, Point{p.u, p.v, p.pixel}), front);
            // The hull's top edge at 0.5 lands at 0.5 * 0.7 + 0.1 = 0.45, exactly on the horizon,
            // so the hull lies against the sea.
            front = Over(Boat(Point{(p.u - 0.2f) / 0.7f, (p.v - 0.1f) / 0.7f, p.pixel / 0.7f}), front);
            break;
        case Place::Castle:
            front = BuildingAt(20, 0, 0.8f, p);
            break;
        case Place::Shop:
            // The shift puts the awning's middle at v = -0.29, across the shop's front.
            front = Over(Awning(Point{p.u, p.v - kHorizon + 0.62f, p.pixel}), BuildingAt(7, 0, 0.8f, p));
            break;
    }
    out = Over(front, out);
    // The picture's own rounded frame.
    const float frame = BoxSd(p, 0, 0, 0.98f, 0.98f, 0.12f);
    // Inside the frame the distance is negative, so the outer 0.03 becomes the rim.
    if (frame > 0) {
        return kClear;
    }
    return frame > -0.03f ? Color{0.35f, 0.24f, 0.14f, 1} : out;
}

}  // namespace kx::art
