/*
 * Turns a recipe's kind, colour and variant into one pixel of an effect picture, with no state
 * between calls. PixelOf picks one function by kind, and that function works out an alpha, and
 * often a whitened core, from the point's position. Most of the shapes are built from Fade, while
 * the confetti, pieces and cracks use signed distances with Flat or Fill.
 */
#include "uikit/art/EffectArt.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kx::art {
namespace {

constexpr float kPi = 3.14159265f;

// Falls in a straight line from 1 at distance 0 to 0 at the radius and stays 0 beyond. The radius
// is a divisor, so it must not be 0.
float Fade(float distance, float radius) {
    return std::clamp(1 - distance / radius, 0.0f, 1.0f);
}

Color Glow(Color c, Point p) {
    const float r = std::hypot(p.u, p.v);
    const float a = Fade(r, 0.95f);
    // Squaring the fade makes the light drop quickly: halfway out, at r = 0.475, the alpha is 0.25
    // and not 0.5.
    return WithAlpha(Mix(c, Color::White(), Fade(r, 0.35f)), c.a * a * a);
}

Color Burst(Color c, Point p) {
    const float r = std::hypot(p.u, p.v);
    const float angle = std::atan2(p.v, p.u);
    // The absolute cosine of four times the angle peaks every 45 degrees, which gives eight rays.
    // The eighth power narrows them: 11.25 degrees off a ray's axis leaves only 0.0625.
    const float ray = std::pow(std::abs(std::cos(angle * 4)), 8.0f);
    const float a = std::max(Fade(r, 0.4f), ray * Fade(r, 0.95f));
    return WithAlpha(Mix(c, Color::White(), Fade(r, 0.3f)), c.a * a);
}

Color Ring(Color c, Point p) {
    // Distance from a circle of radius 0.72; with the fade of 0.16 the ring spans 0.56 to 0.88.
    const float d = std::abs(std::hypot(p.u, p.v) - 0.72f);
    const float a = Fade(d, 0.16f);
    return WithAlpha(Mix(c, Color::White(), Fade(d, 0.05f)), c.a * a);
}

Color Trail(Color c, Point p) {
    // A streak that is bright at its head on the right and thins out to the left.
    const float along = (p.u + 1) * 0.5f;
    const float width = 0.1f + 0.3f * along;
    const float a = Fade(std::abs(p.v), width) * along;
    return WithAlpha(Mix(c, Color::White(), Fade(std::abs(p.v), width * 0.4f) * along), c.a * a);
}

Color FlashSquare(Color c, Point p) {
    const float d = std::max(std::abs(p.u), std::abs(p.v));
    // Full strength, 0.8 of the colour's alpha, up to d = 2/3, then a straight fall to 0 at the
    // border.
    return WithAlpha(c, c.a * std::clamp((1 - d) * 3, 0.0f, 1.0f) * 0.8f);
}

Color Sparkle(Color c, Point p) {
    // Close to 0 along both axes. The factor of 8 makes the arms taper: at v = 0.5 the offset in u
    // counts five times, so the vertical arm is only 0.024 wide to each side.
    const float cross =
        std::min(std::abs(p.u) * (1 + std::abs(p.v) * 8), std::abs(p.v) * (1 + std::abs(p.u) * 8));
    const float a =
        std::max(Fade(cross, 0.12f) * Fade(std::hypot(p.u, p.v), 0.95f), Fade(std::hypot(p.u, p.v), 0.2f));
    return WithAlpha(Mix(c, Color::White(), Fade(std::hypot(p.u, p.v), 0.25f)), c.a * a);
}

// Takes no colour because the pieces use their own palette, so the recipe's colour has no effect
// here.
Color Confetti(Point p) {
    static constexpr std::array<Color, 5> kColours = {
        Color{0.86f, 0.16f, 0.16f, 1}, Color{0.18f, 0.72f, 0.25f, 1}, Color{0.58f, 0.27f, 0.82f, 1},
        Color{0.98f, 0.84f, 0.12f, 1}, Color{0.25f, 0.70f, 0.98f, 1}};
    for (int i = 0; i < 14; ++i) {
        // Steps of 2.4 radians and of 0.37 modulo 1 scatter the pieces with the same result on
        // every call, which matters because each pixel computes them afresh.
        const float a = static_cast<float>(i) * 2.4f;
        const float r = 0.25f + 0.6f * std::fmod(static_cast<float>(i) * 0.37f, 1.0f);
        const float cu = std::cos(a) * r, cv = std::sin(a) * r;
        const float tilt = a * 1.7f;
        // Turns the point into the piece's own frame, so an upright box test serves for a tilted
        // piece.
        const Point q{(p.u - cu) * std::cos(tilt) + (p.v - cv) * std::sin(tilt),
                      -(p.u - cu) * std::sin(tilt) + (p.v - cv) * std::cos(tilt), p.pixel};
        const float sd = BoxSd(q, 0, 0, 0.09f, 0.04f, 0.01f);
        if (sd < p.pixel) {
            // The first hit wins, so pieces with a lower index lie on top.
            return Flat(kColours[static_cast<std::size_t>(i) % kColours.size()], sd, p);
        }
    }
    return kClear;
}

Color Smoke(Color c, Point p) {
    float a = 0;
    for (auto [u, v, r] :
         {std::array{-0.3f, 0.1f, 0.42f}, std::array{0.25f, 0.15f, 0.4f}, std::array{0.0f, -0.25f, 0.45f}}) {
        // Taking the largest value, not the sum, keeps the overlaps of the puffs from showing as
        // brighter patches.
        a = std::max(a, Fade(std::hypot(p.u - u, p.v - v), r));
    }
    return WithAlpha(c, c.a * std::min(1.0f, a * 1.6f) * 0.75f);
}

Color Pieces(Color c, Point p) {
    for (int i = 0; i < 7; ++i) {
        const float a = static_cast<float>(i) * (2 * kPi / 7) + 0.3f;
        // The radius cycles through 0.55, 0.70 and 0.85, so the pieces do not sit on one circle.
        const float r = 0.55f + 0.15f * static_cast<float>(i % 3);
        const float cu = std::cos(a) * r, cv = std::sin(a) * r;
        const float sd = TriangleSd(p, cu - 0.14f, cv + 0.1f, cu + 0.14f, cv + 0.08f, cu + 0.02f, cv - 0.14f);
        if (sd < p.pixel) {
            return Fill(c, sd, 0.03f, p);
        }
    }
    return WithAlpha(Color::White(), 0.6f * Fade(std::hypot(p.u, p.v), 0.35f));
}

Color Cracks(Color c, int count, Point p) {
    static constexpr std::array<std::array<float, 4>, 4> kLines = {{{-0.1f, -0.9f, 0.1f, 0.1f},
                                                                    {0.1f, 0.1f, -0.3f, 0.85f},
                                                                    {0.1f, 0.1f, 0.8f, 0.3f},
                                                                    {-0.6f, -0.3f, 0.1f, 0.1f}}};
    float sd = 1;
    // All four lines meet at (0.1, 0.1), and a count adds lines in table order. A picture with 4
    // therefore contains the one with 2, and the damage seems to spread when they are shown in
    // turn.
    for (int i = 0; i < std::clamp(count, 1, 4); ++i) {
        const auto& l = kLines[static_cast<std::size_t>(i)];
        sd = std::min(sd, SegmentSd(p, l[0], l[1], l[2], l[3], 0.035f));
    }
    return Flat(c, sd, p);
}

}  // namespace

Color EffectArt::PixelOf(const PictureRecipe& recipe, Point p) {
    const Color c = recipe.colour;
    switch (recipe.kind) {
        case PictureKind::Burst:
            return Burst(c, p);
        case PictureKind::Ring:
            return Ring(c, p);
        case PictureKind::Trail:
            return Trail(c, p);
        case PictureKind::Glow:
            return Glow(c, p);
        case PictureKind::Flash:
            return FlashSquare(c, p);
        case PictureKind::Sparkle:
            return Sparkle(c, p);
        case PictureKind::Confetti:
            return Confetti(p);
        case PictureKind::Smoke:
            return Smoke(c, p);
        case PictureKind::Pieces:
            return Pieces(c, p);
        case PictureKind::Cracks:
            return Cracks(c, recipe.variant, p);
        default:
            return kClear;
    }
}

}  // namespace kx::art
