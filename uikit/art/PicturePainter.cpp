/*
 * Computes a picture one pixel at a time from its recipe and keeps nothing between pixels. Paint
 * walks the recipe's pixels that land on the surface and asks PixelOf for the colour of each.
 * PixelOf turns the pixel into a Point in which the shorter side runs from -1 to 1 and v grows
 * downwards, then picks a painter by kind: a helper here or one of the other art classes. Most
 * helpers here lay a symbol, drawn by SymbolOn, over a plate shaped by a signed distance.
 */
#include "uikit/art/PicturePainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "uikit/art/BuildingArt.h"
#include "uikit/art/EffectArt.h"
#include "uikit/art/FrameArt.h"
#include "uikit/art/OperatorArt.h"
#include "uikit/art/SceneryArt.h"

namespace kx::art {
namespace {

constexpr Color kOutline{0.18f, 0.12f, 0.08f, 1};

// The symbol in `base` (or its own colours) with a dark outline, so it reads on its plate.
Color SymbolOn(Symbol symbol, Point p, float scale, float cu, float cv, Color base = Color::White()) {
    // The point moves into the symbol's own units and the distance is multiplied back by the
    // scale, so the 0.06 outline is equally wide at every size. The scale is a divisor and must
    // not be 0.
    const Point q{(p.u - cu) / scale, (p.v - cv) / scale, p.pixel / scale};
    const float sd = SymbolSd(symbol, q) * scale;
    if (sd > 0.06f + p.pixel) {
        return kClear;
    }
    if (sd > 0) {
        return Flat(WithAlpha(kOutline, 0.85f), sd - 0.06f, p);
    }
    Color colour = base;
    // A symbol without colours of its own leaves `colour` as it was, so the result needs no check
    // and `base` shows.
    SymbolColour(symbol, q, &colour);
    return Mix(colour, Shade(colour, 0.8f), (q.v + 0.6f) * 0.6f);
}

Color Icon(const PictureRecipe& s, Point p) {
    const Color plate = Fill(s.colour, CircleSd(p, 0, 0, 0.94f), 0.08f, p);
    return Over(SymbolOn(s.symbol, p, 0.95f, 0, 0), plate);
}

Color Button(const PictureRecipe& s, Point p) {
    Color plate = Fill(s.colour, BoxSd(p, 0, 0, 0.94f, 0.94f, 0.3f), 0.08f, p);
    // The lower band is left plain and a little darker, where a label goes.
    if (p.v > 0.42f && plate.a > 0 && BoxSd(p, 0, 0, 0.86f, 0.86f, 0.24f) < 0) {
        plate = WithAlpha(Shade(s.colour, 0.82f), plate.a);
    }
    // At scale 0.7 and centre -0.2 a symbol that reaches down to 0.6 ends at 0.22, above the band
    // that starts at 0.42.
    return Over(SymbolOn(s.symbol, p, 0.7f, 0, -0.2f), plate);
}

Color WideButton(const PictureRecipe& s, Point p, float halfU) {
    const Color plate = Fill(s.colour, BoxSd(p, 0, 0, halfU - 0.04f, 0.94f, 0.6f), 0.1f, p, false);
    if (s.symbol == Symbol::None) {
        return plate;
    }
    // Alone in the middle the symbol is the button's whole face; beside a caption it leaves it room.
    const bool alone = s.variant == 1;
    // The symbol's centre stays 0.72 from the left end however wide the button is: a 256 by 128
    // picture has halfU 2, so the centre is at -1.28, about 46 pixels in.
    return Over(SymbolOn(s.symbol, p, alone ? 0.9f : 0.6f, alone ? 0 : -halfU + 0.72f, 0), plate);
}

Color Toggle(const PictureRecipe& s, Point p, float halfU) {
    const bool on = s.variant == 1;
    const Color track = on ? Color{0.30f, 0.72f, 0.30f, 1} : Color{0.60f, 0.62f, 0.66f, 1};
    const Color plate = Fill(track, BoxSd(p, 0, 0, halfU - 0.04f, 0.8f, 0.78f), 0.08f, p, false);
    // The knob ends 0.2 short of the picture's side and the track 0.04, which leaves 0.16 of track
    // showing beyond the knob.
    const float knob = CircleSd(p, on ? halfU - 0.86f : -halfU + 0.86f, 0, 0.66f);
    return Over(Fill(Color::White(), knob, 0.06f, p), plate);
}

Color Mark(const PictureRecipe& s, Point p) {
    // The recipe's colour shows only on symbols for which SymbolColour sets none.
    return SymbolOn(s.symbol, p, 1.35f, 0, 0, s.colour);
}

Color Land(const PictureRecipe& s, Point p) {
    constexpr Color kGrass{0.45f, 0.74f, 0.32f, 1};
    constexpr Color kSoil{0.70f, 0.52f, 0.32f, 1};
    if (s.variant == 2) {
        // The owned mark, laid over the whole land: a small flag in its top-right corner.
        const float pole = BoxSd(p, 0.42f, -0.5f, 0.03f, 0.34f, 0.01f);
        const float flag = TriangleSd(p, 0.45f, -0.84f, 0.45f, -0.5f, 0.88f, -0.67f);
        const Color flagColour = Fill(Color{0.95f, 0.3f, 0.25f, 1}, flag, 0.04f, p);
        return Over(flagColour, Fill(Color{0.45f, 0.3f, 0.2f, 1}, pole, 0.015f, p));
    }
    if (s.variant == 1) {
        // The for-sale sign the price stands on: a wooden plank with a darker rim.
        const float plank = BoxSd(p, 0, 0, 0.95f, 0.9f, 0.3f);
        const Color rim = Fill(Color{0.42f, 0.26f, 0.14f, 1}, plank, 0.05f, p, false);
        return Over(Fill(Color{0.62f, 0.42f, 0.24f, 1}, BoxSd(p, 0, 0, 0.85f, 0.78f, 0.24f), 0.04f, p, false),
                    rim);
    }
    // A rounded grass tile with a worked patch of soil in the middle.
    const float tile = BoxSd(p, 0, 0, 0.95f, 0.95f, 0.25f);
    Color out = Fill(kGrass, tile, 0.06f, p, false);
    const float patch = BoxSd(p, 0, 0.05f, 0.62f, 0.55f, 0.2f);
    if (patch < 0 && tile < 0) {
        // fmod keeps the sign of its first operand, so 2 is added to stay above 0; negative rows
        // would otherwise all count as furrow.
        const bool furrow = std::fmod(p.v + 2.0f, 0.24f) < 0.05f;
        out = Fill(furrow ? Shade(kSoil, 0.8f) : kSoil, patch, 0.04f, p, false);
    }
    return out;
}

}  // namespace

Color PicturePainter::PixelOf(const PictureRecipe& s, int px, int py) {
    // Half the shorter side is the unit, so shapes keep their proportions in wide pictures. It is
    // a divisor, so neither size may be 0; Paint's loops never get here for an empty picture.
    // Adding 0.5 samples the pixel's middle: in a 128 pixel square, pixel 0 lies at (0.5 - 64) /
    // 64 = -0.992.
    const float half = static_cast<float>(std::min(s.width, s.height)) * 0.5f;
    const Point p{(static_cast<float>(px) + 0.5f - static_cast<float>(s.width) * 0.5f) / half,
                  (static_cast<float>(py) + 0.5f - static_cast<float>(s.height) * 0.5f) / half, 1.0f / half};
    const float halfU = static_cast<float>(s.width) * 0.5f / half;
    const float halfV = static_cast<float>(s.height) * 0.5f / half;
    switch (s.kind) {
        case PictureKind::Icon:
            return Icon(s, p);
        case PictureKind::Button:
            return Button(s, p);
        case PictureKind::WideButton:
            return WideButton(s, p, halfU);
        case PictureKind::Mark:
            return Mark(s, p);
        case PictureKind::Scenery:
            // The cast is unchecked; a variant outside Place gets sky, grass and frame with
            // nothing in front.
            return SceneryArt::PixelOf(static_cast<SceneryArt::Place>(s.variant), p);
        case PictureKind::Toggle:
            return Toggle(s, p, halfU);
        case PictureKind::Building:
            return BuildingArt::PixelOf(s.variant, p);
        case PictureKind::Land:
            return Land(s, p);
        case PictureKind::Frame:
        case PictureKind::Panel:
        case PictureKind::Bar:
        case PictureKind::Banner:
        case PictureKind::Balloon:
        case PictureKind::Highlight:
        case PictureKind::Logo:
            return FrameArt::PixelOf(s, p, halfU, halfV);
        case PictureKind::Plain:
            return s.colour;
        case PictureKind::Burst:
        case PictureKind::Ring:
        case PictureKind::Trail:
        case PictureKind::Glow:
        case PictureKind::Flash:
        case PictureKind::Sparkle:
        case PictureKind::Confetti:
        case PictureKind::Smoke:
        case PictureKind::Pieces:
        case PictureKind::Cracks:
            return EffectArt::PixelOf(s, p);
        case PictureKind::Operator:
            return OperatorArt::PixelOf(s.variant / 4, s.variant % 4, p);
    }
    return kClear;
}

// Replaces the surface's pixels without blending, so empty parts of the picture overwrite what was
// there with alpha 0. Parts beyond the surface's edges are skipped.
void PicturePainter::Paint(SDL_Surface* surface, int x, int y, const PictureRecipe& recipe) {
    auto channel = [](float value) {
        // The clamp comes first because a float outside the byte's range has no defined
        // conversion; adding 0.5 rounds to nearest, so 0.5 becomes 128.
        return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    for (int py = 0; py < recipe.height; ++py) {
        if (y + py < 0 || y + py >= surface->h) {
            continue;
        }
        auto* row = static_cast<Uint8*>(surface->pixels) + (y + py) * surface->pitch;
        for (int px = 0; px < recipe.width; ++px) {
            if (x + px < 0 || x + px >= surface->w) {
                continue;
            }
            const Color c = PixelOf(recipe, px, py);
            Uint8* pixel = row + (x + px) * 4;
            pixel[0] = channel(c.r);
            pixel[1] = channel(c.g);
            pixel[2] = channel(c.b);
            pixel[3] = channel(c.a);
        }
    }
}

}  // namespace kx::art
