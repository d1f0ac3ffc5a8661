/*
 * Provides shapes as signed distances, negative inside and positive outside, and turns a distance
 * into a colour with a soft edge about one pixel wide. A caller measures a point with one of the
 * distance functions, passes the result to Fill or Flat, and can stack the colours with Over.
 * Nothing here keeps state, so points can be computed in any order.
 */
#include "uikit/art/ArtShapes.h"

#include <algorithm>
#include <cmath>

namespace kx::art {
namespace {

float Length(float u, float v) {
    return std::sqrt(u * u + v * v);
}

float Cross(float au, float av, float bu, float bv) {
    return au * bv - av * bu;
}

}  // namespace

Color Shade(Color c, float factor) {
    return {std::min(1.0f, c.r * factor), std::min(1.0f, c.g * factor), std::min(1.0f, c.b * factor), c.a};
}

Color WithAlpha(Color c, float alpha) {
    return {c.r, c.g, c.b, alpha};
}

Color Mix(Color a, Color b, float t) {
    return Color::Lerp(a, b, std::clamp(t, 0.0f, 1.0f));
}

Color Over(Color top, Color bottom) {
    const float alpha = top.a + bottom.a * (1 - top.a);
    if (alpha <= 0) {
        return kClear;
    }
    // Colours are not premultiplied, so the weighted sum is divided by the combined alpha:
    // half-opaque over half-opaque gives alpha 0.75, with the top counting for two thirds. The
    // zero case has already returned.
    auto channel = [&](float t, float b) { return (t * top.a + b * bottom.a * (1 - top.a)) / alpha; };
    return {channel(top.r, bottom.r), channel(top.g, bottom.g), channel(top.b, bottom.b), alpha};
}

float CircleSd(Point p, float cu, float cv, float radius) {
    return Length(p.u - cu, p.v - cv) - radius;
}

float BoxSd(Point p, float cu, float cv, float halfU, float halfV, float corner) {
    // The box is shrunk by the corner radius and grown again by the final subtraction, which
    // rounds the corners without changing the half sizes. With half sizes 0.5 and corner 0.1, a
    // point 0.7 along one axis gives 0.3 - 0.1 = 0.2.
    const float qu = std::abs(p.u - cu) - (halfU - corner);
    const float qv = std::abs(p.v - cv) - (halfV - corner);
    return Length(std::max(qu, 0.0f), std::max(qv, 0.0f)) + std::min(std::max(qu, qv), 0.0f) - corner;
}

float SegmentSd(Point p, float au, float av, float bu, float bv, float halfWidth) {
    const float du = bu - au, dv = bv - av;
    const float length2 = du * du + dv * dv;
    // The nearest spot on the line, clamped to its ends, which makes the caps round; a segment of
    // no length acts as a point.
    const float t = length2 > 0 ? std::clamp(((p.u - au) * du + (p.v - av) * dv) / length2, 0.0f, 1.0f) : 0;
    return Length(p.u - au - du * t, p.v - av - dv * t) - halfWidth;
}

float TriangleSd(Point p, float au, float av, float bu, float bv, float cu, float cv) {
    const float edges = std::min(
        {SegmentSd(p, au, av, bu, bv, 0), SegmentSd(p, bu, bv, cu, cv, 0), SegmentSd(p, cu, cv, au, av, 0)});
    const float s1 = Cross(bu - au, bv - av, p.u - au, p.v - av);
    const float s2 = Cross(cu - bu, cv - bv, p.u - bu, p.v - bv);
    const float s3 = Cross(au - cu, av - cv, p.u - cu, p.v - cv);
    // Equal signs mean the point is on the same side of all three edges, so either winding order
    // works.
    const bool inside = (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
    return inside ? -edges : edges;
}

float StarSd(Point p, float cu, float cv, float outer, float inner, int points) {
    // The star as a fan of triangles from its centre, one per point.
    float best = 1e9f;
    bool inside = false;
    const float step = 3.14159265f / static_cast<float>(points);
    for (int i = 0; i < points * 2; ++i) {
        // Starts at -90 degrees with a tip; 5 points make 10 steps of 36 degrees, alternating
        // between outer and inner radius.
        const float a0 = -1.5707963f + step * static_cast<float>(i);
        const float a1 = a0 + step;
        const float r0 = i % 2 == 0 ? outer : inner;
        const float r1 = i % 2 == 0 ? inner : outer;
        const float sd = TriangleSd(p, cu, cv, cu + std::cos(a0) * r0, cv + std::sin(a0) * r0,
                                    cu + std::cos(a1) * r1, cv + std::sin(a1) * r1);
        inside = inside || sd < 0;
        // Measures only the outline edges, because the spokes to the centre lie inside the star
        // and would give false small distances there.
        best = std::min(best, SegmentSd(p, cu + std::cos(a0) * r0, cv + std::sin(a0) * r0,
                                        cu + std::cos(a1) * r1, cv + std::sin(a1) * r1, 0));
    }
    return inside ? -best : best;
}

Color Fill(Color colour, float sd, float rim, Point p, bool highlight) {
    if (sd > p.pixel) {
        return kClear;
    }
    // Shades from 1.12 at v = -1 to 0.92 at v = 1.
    Color body = Shade(colour, 1.12f - 0.2f * (p.v + 1) * 0.5f);
    const float du = p.u + 0.42f, dv = p.v + 0.42f;
    if (highlight && du * du + dv * dv < 0.012f) {
        body = Mix(body, Color::White(), 0.8f);
    }
    // Comes after the highlight, so the dark rim covers it wherever the two meet.
    if (sd > -rim) {
        body = Shade(colour, 0.55f);
    }
    // Opacity falls across one pixel centred on the outline: full at half a pixel inside, 0.5 on
    // it, zero at half a pixel outside. The pixel size must be above zero.
    const float edge = std::clamp(0.5f - sd / p.pixel, 0.0f, 1.0f);
    return WithAlpha(body, colour.a * edge);
}

Color Flat(Color colour, float sd, Point p) {
    if (sd > p.pixel) {
        return kClear;
    }
    return WithAlpha(colour, colour.a * std::clamp(0.5f - sd / p.pixel, 0.0f, 1.0f));
}

}  // namespace kx::art
