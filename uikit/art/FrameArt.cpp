/*
 * Draws one pixel of the interface's frames and of the title from a recipe and the picture's half
 * extents. PixelOf chooses the function by kind; each builds its outline from boxes, circles and
 * triangles measured against halfU and halfV, so margins and corners keep their size when the
 * proportions change. Except in the title's blocks, the fills are made without the highlight.
 * Nothing is kept between calls.
 */
#include "uikit/art/FrameArt.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kx::art {
namespace {

constexpr Color kWood{0.55f, 0.36f, 0.20f, 1};

Color Window(const PictureRecipe& s, Point p, float halfU, float halfV) {
    const float outer = BoxSd(p, 0, 0, halfU - 0.02f, halfV - 0.02f, 0.5f);
    Color out = Fill(kWood, outer, 0.04f, p, false);
    // Inset 0.2 further than the outer box, which leaves a wooden band of that width all round.
    const float inner = BoxSd(p, 0, 0, halfU - 0.22f, halfV - 0.22f, 0.32f);
    if (inner < p.pixel) {
        out = Over(Fill(s.colour, inner, 0.03f, p, false), out);
    }
    return out;
}

Color Panel(const PictureRecipe& s, Point p, float halfU, float halfV) {
    return Fill(s.colour, BoxSd(p, 0, 0, halfU - 0.02f, halfV - 0.02f, 0.4f), 0.06f, p, false);
}

Color Bar(const PictureRecipe& s, Point p, float halfU, float halfV) {
    // The corner radius equals the box's shorter half extent, so the short ends become half
    // circles: with halfV = 1 the smaller one, it is 0.98.
    const float radius = std::min(halfU, halfV) - 0.02f;
    return Fill(s.colour, BoxSd(p, 0, 0, halfU - 0.02f, halfV - 0.02f, radius), 0.12f, p, false);
}

Color Banner(const PictureRecipe& s, Point p, float halfU, float halfV) {
    // A ribbon: a band with notched tails at both ends.
    const float tailLength = std::min(0.6f, halfU * 0.2f);
    const float bodyHalf = halfU - tailLength;
    const float body = BoxSd(p, 0, 0, bodyHalf, halfV * 0.7f, 0.08f);
    Color out = Fill(s.colour, body, 0.08f, p, false);
    for (float side : {-1.0f, 1.0f}) {
        const float along = side * p.u - bodyHalf + 0.1f;
        const float notch = std::abs(p.v) * 0.5f;
        // Cuts a V into the tail's end. With halfV = 1 and a tail of 0.6, the middle line stops at
        // 0.6 - 0.44 = 0.16, while from about |v| = 0.34 outwards the tail has its full length.
        const bool tail = along > 0 && along < tailLength && std::abs(p.v) < halfV * 0.55f &&
                          along < tailLength - (halfV * 0.55f - std::abs(p.v)) * 0.8f + notch;
        // Only outside the body, so the darker tail looks folded behind the ribbon.
        if (tail && body > 0) {
            out = Shade(s.colour, 0.7f);
        }
    }
    // Two lighter stripes, kept 0.1 clear of the body's edge.
    if (body < -0.1f && std::abs(std::abs(p.v) - halfV * 0.5f) < 0.03f) {
        out = Shade(s.colour, 1.3f);
    }
    return out;
}

Color Balloon(const PictureRecipe& s, Point p, float halfU, float halfV) {
    const float bubble = BoxSd(p, 0.1f, 0, halfU - 0.14f, halfV - 0.04f, 0.45f);
    const float tail = TriangleSd(p, -halfU + 0.02f, 0.2f, -halfU + 0.5f, -0.2f, -halfU + 0.5f, 0.35f);
    // Joined before filling, so the rim follows the common outline and no line crosses where the
    // tail meets the bubble.
    return Fill(s.colour, std::min(bubble, tail), 0.07f, p, false);
}

Color Highlight(const PictureRecipe& s, Point p, float halfU, float halfV) {
    const float sd = s.variant == 1 ? CircleSd(p, 0, 0, std::min(halfU, halfV) - 0.1f)
                                    : BoxSd(p, 0, 0, halfU - 0.1f, halfV - 0.1f, 0.25f);
    // The absolute value turns the filled shape into an outline 0.12 wide, centred on its edge.
    // The middle stays clear, so what is highlighted shows through.
    const float ring = std::abs(sd) - 0.06f;
    if (ring < p.pixel) {
        return Flat(s.colour, ring, p);
    }
    // A soft glow fading outwards from the rim.
    if (sd > 0 && sd < 0.1f) {
        return WithAlpha(s.colour, 0.5f * (1 - sd / 0.1f));
    }
    return kClear;
}

// The title: three board blocks (red circle, green square, sky hexagon) above a ribbon with a house.
Color Logo(const PictureRecipe& s, Point p, float halfU, float halfV) {
    // Copied only to replace the colour; the title's colours are all fixed here, and the recipe's
    // own is not used.
    PictureRecipe ribbon = s;
    ribbon.colour = Color{0.95f, 0.45f, 0.2f, 1};
    Color out = kClear;
    // Moving the point up by 0.35 * halfV places the ribbon that far below the centre.
    const Point low{p.u, p.v - 0.35f * halfV, p.pixel};
    const float band = BoxSd(low, 0, 0, halfU * 0.95f, 0.3f, 0.1f);
    out = Fill(ribbon.colour, band, 0.07f, p, false);
    const std::array<Color, 3> colours = {Color{0.86f, 0.16f, 0.16f, 1}, Color{0.18f, 0.72f, 0.25f, 1},
                                          Color{0.25f, 0.70f, 0.98f, 1}};
    for (int i = 0; i < 3; ++i) {
        const float cu = (static_cast<float>(i) - 1) * 0.75f;
        const float cv = -0.3f * halfV + (i == 1 ? -0.12f : 0.0f);
        // The hexagon is the overlap of three pairs of parallel edges, taken with std::max. It is
        // flat at top and bottom, 0.32 from centre to edge, with corners to the left and right at
        // about 0.37.
        const float sd =
            i == 0   ? CircleSd(p, cu, cv, 0.34f)
            : i == 1 ? BoxSd(p, cu, cv, 0.32f, 0.32f, 0.06f)
                     : std::max(std::abs(p.u - cu) * 0.866f + std::abs(p.v - cv) * 0.5f, std::abs(p.v - cv)) -
                           0.32f;
        if (sd < p.pixel) {
            out = Over(Fill(colours[static_cast<std::size_t>(i)], sd, 0.06f, p), out);
        }
    }
    // Small houses along the ribbon.
    for (float cu : {-1.2f, 0.0f, 1.2f}) {
        const float roof =
            TriangleSd(p, cu - 0.2f, 0.32f * halfV, cu + 0.2f, 0.32f * halfV, cu, 0.32f * halfV - 0.18f);
        const float wall = BoxSd(p, cu, 0.32f * halfV + 0.12f, 0.14f, 0.12f, 0.01f);
        // Houses come after the ribbon and blocks and replace the pixel outright. The roof is
        // tested before the wall, so it wins where the two touch.
        if (roof < 0) {
            out = Color{0.75f, 0.2f, 0.15f, 1};
        } else if (wall < 0) {
            out = Color{1.0f, 0.95f, 0.85f, 1};
        }
    }
    return out;
}

}  // namespace

Color FrameArt::PixelOf(const PictureRecipe& recipe, Point p, float halfU, float halfV) {
    switch (recipe.kind) {
        case PictureKind::Frame:
            return Window(recipe, p, halfU, halfV);
        case PictureKind::Panel:
            return Panel(recipe, p, halfU, halfV);
        case PictureKind::Bar:
            return Bar(recipe, p, halfU, halfV);
        case PictureKind::Banner:
            return Banner(recipe, p, halfU, halfV);
        case PictureKind::Balloon:
            return Balloon(recipe, p, halfU, halfV);
        case PictureKind::Highlight:
            return Highlight(recipe, p, halfU, halfV);
        case PictureKind::Logo:
            return Logo(recipe, p, halfU, halfV);
        default:
            return kClear;
    }
}

}  // namespace kx::art
