#pragma once

#include "engine/ui/Color.h"

namespace kx::art {

using engine::ui::Color;

// A pixel of a picture: u right and v down, both -1 .. 1 across the picture, and the width of one pixel
// in those units (for soft edges).
struct Point {
    float u, v;
    float pixel = 0.03f;
};

inline constexpr Color kClear = Color::Clear();

Color Shade(Color c, float factor);
Color WithAlpha(Color c, float alpha);
Color Mix(Color a, Color b, float t);
// `top` laid over `bottom`.
Color Over(Color top, Color bottom);

// Signed distances, below 0 inside the shape.
float CircleSd(Point p, float cu, float cv, float radius);
float BoxSd(Point p, float cu, float cv, float halfU, float halfV, float corner);
float SegmentSd(Point p, float au, float av, float bu, float bv, float halfWidth);
float TriangleSd(Point p, float au, float av, float bu, float bv, float cu, float cv);
float StarSd(Point p, float cu, float cv, float outer, float inner, int points);

// The look every generated picture shares with the board: a flat colour, lighter at the top, a darker
// rim of `rim` units at the edge, a small highlight near the top-left (left out on stretched pictures)
// and a soft outer edge.
Color Fill(Color colour, float sd, float rim, Point p, bool highlight = true);
// A flat colour with a soft edge, for symbols drawn over a fill.
Color Flat(Color colour, float sd, Point p);

}  // namespace kx::art
