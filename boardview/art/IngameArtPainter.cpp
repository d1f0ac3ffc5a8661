/*
 * Computes the generated pictures pixel by pixel from nothing but the sprite name, the pixel
 * position and the picture size. Paint walks a square of the surface, asks PixelOf for each
 * visible pixel and stores the colour as four bytes. PixelOf first looks for a ready recipe in
 * PictureCatalog; failing that, it maps the pixel to a Point and picks a shape function by name or
 * prefix. Most shapes rest on a measure that is below 1 inside the outline, which Body turns into
 * fill, rim and highlight. The shape functions keep nothing between pixels, so the drawing order
 * does not matter.
 */
#include "boardview/art/IngameArtPainter.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "boardview/art/IngameArtPalette.h"
#include "uikit/art/PictureCatalog.h"
#include "uikit/art/PicturePainter.h"

namespace kx {
namespace {

using engine::ui::Color;

constexpr Color kClear = Color::Clear();

// u right and v down, both -1 .. 1 across the picture.
struct Point {
    float u, v;
};

// Factors above 1 lighten and may push a channel past 1; the clamp in Paint brings it back into
// range. Alpha stays as it was.
Color Shade(Color c, float factor) {
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}
Color WithAlpha(Color c, float alpha) {
    return {c.r, c.g, c.b, alpha};
}

// A filled shape whose measure d is below 1 inside; a darker rim near the edge and a small highlight.
Color Body(Color colour, float d, Point p) {
    if (d >= 1) {
        return kClear;
    }
    // The rim is a share of the measure, not a fixed width: on a circle of radius 0.82 it starts
    // at about 0.69. It is tested before the highlight, so it wins where they meet.
    if (d > 0.84f) {
        return Shade(colour, 0.55f);
    }
    // The highlight is a disc up and left of the centre, with a radius of about 0.14, the root of
    // 0.02.
    const float du = p.u + 0.38f;
    const float dv = p.v + 0.38f;
    if (du * du + dv * dv < 0.02f) {
        return Color::White();
    }
    return colour;
}

// Like the measures below, this is 1 on the outline and grows outwards, so callers can test any
// shape with d < 1.
float Circle(Point p, float radius) {
    return std::sqrt(p.u * p.u + p.v * p.v) / radius;
}
float Square(Point p, float half) {
    return std::max(std::abs(p.u), std::abs(p.v)) / half;
}
float Diamond(Point p) {
    return (std::abs(p.u) + std::abs(p.v)) / 0.92f;
}
float TriangleUp(Point p) {
    const float width = (p.v + 0.85f) * 0.62f;
    // At or above the apex at v = -0.85 the width is zero or negative. Dividing by it would fail
    // or make the point look inside, so a value well outside is returned.
    if (width <= 0) {
        return 2;
    }
    return std::max(p.v / 0.68f, std::abs(p.u) / width);
}
// Flat edges at the top and bottom, |v| = 0.84, and points at the left and right, |u| = 0.97.
float Hexagon(Point p) {
    return std::max(std::abs(p.u) * 0.866f + std::abs(p.v) * 0.5f, std::abs(p.v)) / 0.84f;
}

// True distance to the line a*u + b*v + c = 0. Dividing by the length of (a, b) keeps halfWidth in
// picture units whatever the scale of the coefficients; a and b must not both be 0.
bool Line(Point p, float a, float b, float c, float halfWidth) {
    return std::abs(a * p.u + b * p.v + c) / std::sqrt(a * a + b * b) < halfWidth;
}

Color ColourBlock(std::string_view name, Point p) {
    if (name == "item_Red_1") {
        return Body(IngameArtPalette::kRed, Circle(p, 0.82f), p);
    }
    if (name == "item_Green_1") {
        return Body(IngameArtPalette::kGreen, Square(p, 0.74f), p);
    }
    if (name == "item_Purple_1") {
        return Body(IngameArtPalette::kPurple, Diamond(p), p);
    }
    if (name == "item_Yellow_1") {
        return Body(IngameArtPalette::kYellow, TriangleUp(p), p);
    }
    // Every other name ends up here, not just the sky block's.
    return Body(IngameArtPalette::kSky, Hexagon(p), p);
}

// Digits of a 3 x 5 pixel font, one row per entry, bit 2 on the left.
constexpr std::array<std::array<int, 5>, 10> kDigits = {{
    {7, 5, 5, 5, 7},
    {2, 6, 2, 2, 7},
    {7, 1, 7, 4, 7},
    {7, 1, 7, 1, 7},
    {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7},
    {7, 1, 1, 1, 1},
    {7, 5, 7, 5, 7},
    {7, 5, 7, 1, 7},
}};

// The number drawn large and centred: dark digits with a light rim so they read on any block.
Color Number(int value, int px, int py, int size) {
    // The value must not be negative: a minus sign would index outside kDigits.
    const std::string text = std::to_string(value);
    // Three columns per digit and one gap between digits, so 12 takes 7 columns.
    const int columns = static_cast<int>(text.size()) * 4 - 1;
    // The cell is limited to 5/6 of the picture's width and 3/5 of its height. For 12 at size 64
    // that is min(320 / 42, 192 / 25) = 7, which puts left at 7 and top at 14.
    const int cell = std::max(1, std::min(size * 5 / (columns * 6), size * 3 / 25));
    const int left = (size - columns * cell) / 2;
    const int top = (size - 5 * cell) / 2;
    auto lit = [&](int x, int y) {
        // Needed because integer division rounds towards zero: with left at 7, x = 6 would
        // otherwise count as column 0.
        if (x < left || y < top) {
            return false;
        }
        const int column = (x - left) / cell;
        const int row = (y - top) / cell;
        // Every fourth column is the gap between digits; letting it through would shift by a
        // negative amount below.
        if (row >= 5 || column >= columns || column % 4 == 3) {
            return false;
        }
        const int digit = text[static_cast<std::size_t>(column / 4)] - '0';
        return ((kDigits[static_cast<std::size_t>(digit)][static_cast<std::size_t>(row)] >>
                 (2 - column % 4)) &
                1) != 0;
    };
    if (lit(px, py)) {
        return IngameArtPalette::kNumber;
    }
    // The rim is also the loop step, so it must be at least 1 for the loops to end. A cell of 7
    // gives 2, and the offsets tried are -2, 0 and 2 each way.
    const int rim = std::max(1, cell / 3);
    for (int dy = -rim; dy <= rim; dy += rim) {
        for (int dx = -rim; dx <= rim; dx += rim) {
            if (lit(px + dx, py + dy)) {
                return Color::White();
            }
        }
    }
    return kClear;
}

Color MergeBody(int level, Point p) {
    // Level 1 gives the low colour and level 20 the high one; level 10 lies 9/19 of the way.
    const Color colour =
        Color::Lerp(IngameArtPalette::kMergeLow, IngameArtPalette::kMergeHigh, (level - 1) / 19.0f);
    // The fourth powers give a square with rounded corners: the outline is at 0.86 along the axes
    // but only about 0.72 in u and v on the diagonal.
    const float d = std::pow(std::pow(std::abs(p.u), 4.0f) + std::pow(std::abs(p.v), 4.0f), 0.25f) / 0.86f;
    // A star on the top edge marks a merge block apart from the coloured blocks.
    if (d < 1 && std::abs(p.u) + std::abs(p.v + 0.62f) < 0.16f) {
        return Color::White();
    }
    return Body(colour, d, p);
}

Color Brick(int hitsLeft, Point p) {
    if (Square(p, 0.86f) >= 1) {
        return kClear;
    }
    // Joints at v = -0.3 and 0.3 make three rows. The upright joints are at the centre in the
    // outer rows and at 0.45 either side in the middle one, so the bricks are staggered.
    const bool mortar = std::abs(p.v + 0.3f) < 0.04f || std::abs(p.v - 0.3f) < 0.04f ||
                        (p.v < -0.3f && std::abs(p.u) < 0.04f) ||
                        (p.v > -0.3f && p.v < 0.3f && std::abs(std::abs(p.u) - 0.45f) < 0.04f) ||
                        (p.v > 0.3f && std::abs(p.u) < 0.04f);
    // Tested before the cracks, so joints stay visible across them.
    if (mortar) {
        return Shade(IngameArtPalette::kBrick, 1.45f);
    }
    // Fewer hits left, more cracks.
    const bool crack1 = hitsLeft <= 2 && Line(p, 1, 0.35f, -0.1f, 0.035f) && p.v < 0.5f;
    // These two add to the first crack: 3 hits left show none, 2 show one and 1 shows all three.
    const bool crack2 = hitsLeft <= 1 && (Line(p, 1, -1, 0.15f, 0.035f) || Line(p, 0.2f, 1, -0.55f, 0.035f));
    if (crack1 || crack2) {
        return Color::Black();
    }
    return Body(IngameArtPalette::kBrick, Square(p, 0.86f), p);
}

Color Ice(bool thick, bool front, Point p) {
    const float d = Square(p, 0.95f);
    if (d >= 1) {
        return kClear;
    }
    // The scratches come before the frame test and so run across the frame as well.
    if (Line(p, 1, 1, 0.3f, 0.05f) || Line(p, 1, 1, -0.5f, 0.03f)) {
        return WithAlpha(Color::White(), 0.9f);
    }
    // Thick ice has a second, inner frame between 0.7 and 0.76, besides the denser fill below.
    if (d > 0.88f || (thick && d > 0.7f && d < 0.76f)) {
        return WithAlpha(Shade(IngameArtPalette::kIce, 0.8f), 0.95f);
    }
    return WithAlpha(IngameArtPalette::kIce, front ? (thick ? 0.62f : 0.42f) : 0.25f);
}

Color Bubble(bool twoHits, Point p) {
    const float r = Circle(p, 0.95f);
    if (r >= 1) {
        return kClear;
    }
    // A two-hit bubble shows a second ring inside the outer one; the rest of the film is mostly
    // transparent.
    if (r > 0.86f || (twoHits && r > 0.66f && r < 0.74f)) {
        return WithAlpha(IngameArtPalette::kBubble, 0.95f);
    }
    const float du = p.u + 0.4f, dv = p.v + 0.4f;
    if (du * du + dv * dv < 0.03f) {
        return Color::White();
    }
    return WithAlpha(Color{0.85f, 0.75f, 1.0f, 1}, 0.3f);
}

Color PresentBox(Point p) {
    // The second part lets two loops of the bow stick out above the box, each from 0.07 to 0.43
    // away from the middle.
    if (Square(p, 0.8f) >= 1 && !(p.v < -0.8f && p.v > -0.98f && std::abs(std::abs(p.u) - 0.25f) < 0.18f)) {
        return kClear;
    }
    // Inside the box v stays above -0.8, so the last test colours just the bow; the others draw
    // the crossed ribbons.
    if (std::abs(p.u) < 0.14f || std::abs(p.v + 0.1f) < 0.12f || p.v < -0.8f) {
        return IngameArtPalette::kRibbon;
    }
    return Body(IngameArtPalette::kPresent, Square(p, 0.8f), p);
}

// substr stops at the end of the text, so a text shorter than the prefix simply compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Reads the first two characters and ignores the rest, so 07_num gives 7. They must be digits, as
// this is not checked; a shorter text gives 0.
int TwoDigitValue(std::string_view text) {
    return text.size() >= 2 ? (text[0] - '0') * 10 + (text[1] - '0') : 0;
}

Color Powerplant(Point p) {
    if (Square(p, 0.86f) >= 1) {
        return kClear;
    }
    // A lightning bolt: two slanted bars meeting in the middle.
    const bool upper = p.v < 0.05f && p.v > -0.7f && std::abs(p.u - (-p.v * 0.5f + 0.05f)) < 0.14f;
    // Both bars lean the same way, from u = 0.4 at the top to -0.4 at the bottom. The shift of 0.1
    // between them makes the kink, and they overlap around v = 0.
    const bool lower = p.v > -0.05f && p.v < 0.7f && std::abs(p.u - (-p.v * 0.5f - 0.05f)) < 0.14f;
    if (upper || lower) {
        return IngameArtPalette::kLight;
    }
    return Body(IngameArtPalette::kPlant, Square(p, 0.86f), p);
}

Color Tower(Point p) {
    // A lattice mast: two slanted legs, cross bars, on a dark base.
    const float half = (p.v + 0.9f) * 0.42f;
    // Between these limits half grows from 0 at the top to about 0.76 at the bottom, which sets
    // the slant of the legs.
    if (p.v < -0.9f || p.v > 0.9f) {
        return kClear;
    }
    const bool leg = std::abs(std::abs(p.u) - half) < 0.08f;
    const bool bar = std::abs(p.u) < half && (std::abs(p.v + 0.3f) < 0.05f || std::abs(p.v - 0.35f) < 0.05f);
    // Two mirrored diagonals that cross just below the centre, cut off at the legs.
    const bool cross =
        std::abs(p.u) < half && (Line(p, 1, 0.8f, -0.05f, 0.04f) || Line(p, 1, -0.8f, 0.05f, 0.04f));
    if (leg || bar || cross) {
        return IngameArtPalette::kTower;
    }
    return kClear;
}

Color Light(Point p) {
    const float r = Circle(p, 0.9f);
    return r < 1 ? (r < 0.7f ? IngameArtPalette::kLight : Shade(IngameArtPalette::kLight, 0.7f)) : kClear;
}

Color RoundWall(Point p) {
    const float r = Circle(p, 0.92f);
    if (r >= 1) {
        return kClear;
    }
    // The ring is solid from 0.55 outwards and passes r on, so Body darkens its outer edge; the
    // middle stays see-through.
    return r > 0.55f ? Body(IngameArtPalette::kWall, r, p) : WithAlpha(IngameArtPalette::kWall, 0.35f);
}

Color Cell(Point p) {
    // At size 64 the outermost pixel centres lie at 0.984 and the next at 0.953, so the darker
    // edge is one pixel wide.
    return Square(p, 1.0f) > 0.97f ? Shade(IngameArtPalette::kCell, 0.85f) : IngameArtPalette::kCell;
}

// Which quadrants (LT, RT, LB, RB) a corner-tile name lists.
std::array<bool, 4> Quadrants(std::string_view flags) {
    // Reads the name two letters at a time, so the order of the pairs is free: RTLTLB sets LT, RT
    // and LB. The indexes must agree with QuadrantOf.
    std::array<bool, 4> listed{};
    for (std::size_t i = 0; i + 1 < flags.size(); i += 2) {
        const std::string_view pair = flags.substr(i, 2);
        listed[0] = listed[0] || pair == "LT";
        listed[1] = listed[1] || pair == "RT";
        listed[2] = listed[2] || pair == "LB";
        listed[3] = listed[3] || pair == "RB";
    }
    return listed;
}

// Bit 0 is set on the right and bit 1 at the bottom, giving LT 0, RT 1, LB 2 and RB 3. BorderTile
// relies on this to reach neighbours by flipping bits.
int QuadrantOf(Point p) {
    return (p.u < 0 ? 0 : 1) + (p.v < 0 ? 0 : 2);
}

// A border tile sits on a cell corner: each quadrant is a quarter of one cell. Present cells next to a
// missing one get a dark band along the shared edge, which outlines the board.
Color BorderTile(std::string_view flags, bool second, Point p) {
    const std::array<bool, 4> missing = Quadrants(flags);
    const int q = QuadrantOf(p);
    if (missing[static_cast<std::size_t>(q)]) {
        return kClear;
    }
    const int across = q ^ 1;  // the quadrant beside it
    const int above = q ^ 2;   // the quadrant above or below it
    const float band = second ? 0.08f : 0.16f;
    const bool nearVertical = std::abs(p.u) < band;
    const bool nearHorizontal = std::abs(p.v) < band;
    // The last term fills the corner when only the diagonal cell is missing. For LT, quadrant RT
    // gets an upright band, LB a level one, and RB just a small square at the centre that joins
    // them.
    if ((missing[static_cast<std::size_t>(across)] && nearVertical) ||
        (missing[static_cast<std::size_t>(above)] && nearHorizontal) ||
        (missing[static_cast<std::size_t>(q ^ 3)] && nearVertical && nearHorizontal)) {
        return IngameArtPalette::kBorder;
    }
    return kClear;
}

// The opposite reading to BorderTile: listed quadrants are left open and the others darkened. All
// darkens the whole tile.
Color MaskTile(std::string_view focused, Point p) {
    if (focused == "All") {
        return WithAlpha(Color::Black(), 0.7f);
    }
    const std::array<bool, 4> open = Quadrants(focused);
    return open[static_cast<std::size_t>(QuadrantOf(p))] ? kClear : WithAlpha(Color::Black(), 0.7f);
}

// A belt through the cell along its links; the top layer only draws the rails.
Color MovingWalk(std::string_view link, bool top, Point p) {
    const bool horizontal = link == "H";
    const bool vertical = link == "V";
    const bool toTop = link == "TL" || link == "TR";
    const bool toLeft = link == "TL" || link == "BL";
    auto inBand = [&](float across) { return std::abs(across) < 0.62f; };
    bool inside = false;
    float across = 0;
    if (horizontal) {
        inside = inBand(p.v);
        across = p.v;
    } else if (vertical) {
        inside = inBand(p.u);
        across = p.u;
    } else {
        // In a corner piece each arm runs past the centre to the far side of the other arm's band,
        // so the two meet in a full square.
        const bool armV = inBand(p.u) && (toTop ? p.v <= 0.62f : p.v >= -0.62f);
        const bool armH = inBand(p.v) && (toLeft ? p.u <= 0.62f : p.u >= -0.62f);
        inside = armV || armH;
        across = armV ? p.u : p.v;
    }
    if (!inside) {
        return kClear;
    }
    const bool rail = std::abs(across) > 0.5f;
    // The top layer uses the same rail colour and position as the belt below, with nothing between
    // the rails, so the two line up.
    if (top) {
        return rail ? Shade(IngameArtPalette::kWalk, 0.6f) : kClear;
    }
    const float along = horizontal ? p.u : p.v;
    // Adding half the distance from the middle bends the stripes into chevrons. They repeat every
    // third of a unit, and 0.3 of each period is lit.
    const bool stripe = std::fmod(std::abs(along + std::abs(across) * 0.5f) * 3.0f, 1.0f) < 0.3f;
    return rail ? Shade(IngameArtPalette::kWalk, 0.6f)
                : (stripe ? Shade(IngameArtPalette::kWalk, 1.3f) : IngameArtPalette::kWalk);
}

Color Portal(bool source, Point p) {
    // As v points down, the source lies near the bottom edge and the destination near the top.
    // Each is a flat ellipse 0.9 by 0.24 in half-axes, with a dark hole inside a coloured ring.
    const float cv = source ? 0.72f : -0.72f;
    const float du = p.u / 0.9f;
    const float dv = (p.v - cv) / 0.24f;
    const float r = std::sqrt(du * du + dv * dv);
    if (r >= 1) {
        return kClear;
    }
    return r > 0.6f ? (source ? IngameArtPalette::kPortalIn : IngameArtPalette::kPortalOut)
                    : WithAlpha(Color::Black(), 0.8f);
}

Color Arrow(bool turn, Point p) {
    const Color white = WithAlpha(Color::White(), 0.85f);
    if (!turn) {
        const bool shaft = std::abs(p.u) < 0.12f && p.v > -0.7f && p.v < 0.2f;
        // The head narrows from half-width 0.48 at v = 0.1 to its tip at v = 0.7, so the arrow
        // points down.
        const bool head = p.v >= 0.1f && p.v < 0.7f && std::abs(p.u) < (0.7f - p.v) * 0.8f;
        return shaft || head ? white : kClear;
    }
    // The turning arrow comes in from the left edge and bends down at the centre into the same
    // head.
    const bool down = std::abs(p.u) < 0.12f && p.v > -0.1f && p.v < 0.2f;
    const bool across = std::abs(p.v + 0.1f) < 0.12f && p.u < 0.0f && p.u > -0.8f;
    const bool head = p.v >= 0.1f && p.v < 0.7f && std::abs(p.u) < (0.7f - p.v) * 0.8f;
    return down || across || head ? white : kClear;
}

}  // namespace

Color IngameArtPainter::PixelOf(std::string_view sprite, int px, int py, int size) {
    // The half pixel samples at pixel centres and keeps the picture symmetric: at size 64, pixels
    // 0 and 63 map to -0.984 and 0.984.
    const Point p{(px + 0.5f) * 2.0f / size - 1.0f, (py + 0.5f) * 2.0f / size - 1.0f};
    // A recipe takes precedence over all the names below. It is copied before resizing, so the
    // catalogue's own entry keeps its size.
    if (const art::PictureRecipe* icon = art::PictureCatalog::Find(sprite)) {
        art::PictureRecipe scaled = *icon;
        scaled.width = scaled.height = size;
        return art::PicturePainter::PixelOf(scaled, px, py);
    }
    if (StartsWith(sprite, "item_")) {
        return ColourBlock(sprite, p);
    }
    if (StartsWith(sprite, "G_VezidErere")) {
        // The offset is the length of the prefix, as in the other substr calls here; both change
        // together. G_VezidErere07_num gives level 7, drawn as a number.
        const int level = TwoDigitValue(sprite.substr(12));
        return sprite.ends_with("_num") ? Number(level, px, py, size) : MergeBody(level, p);
    }
    if (StartsWith(sprite, "G_Brick")) {
        return Brick(TwoDigitValue(sprite.substr(7)), p);
    }
    if (sprite == "G_Ice01Front") {
        return Ice(false, true, p);
    }
    // The digits after the prefix are not read, so the names that get here share one picture.
    if (StartsWith(sprite, "G_Ice02")) {
        return Ice(true, true, p);
    }
    if (sprite == "G_IceBack") {
        return Ice(false, false, p);
    }
    if (StartsWith(sprite, "G_Bubble")) {
        return Bubble(sprite == "G_Bubble02", p);
    }
    if (sprite == "G_PresentBox") {
        return PresentBox(p);
    }
    if (sprite == "G_Powerplant") {
        return Powerplant(p);
    }
    // This exact name must come before the prefix test below, which would draw the mast as a
    // light.
    if (sprite == "G_TransmissionTower00") {
        return Tower(p);
    }
    if (StartsWith(sprite, "G_TransmissionTower")) {
        return Light(p);
    }
    if (sprite == "G_RoundWall") {
        return RoundWall(p);
    }
    if (sprite == "G_Unbeatable") {
        return Body(Shade(IngameArtPalette::kWall, 0.5f), Square(p, 0.9f), p);
    }
    if (sprite == "DefaultCell01") {
        return Cell(p);
    }
    if (sprite == "CellBoardBG") {
        return WithAlpha(Shade(IngameArtPalette::kBorder, 0.6f), 0.75f);
    }
    if (StartsWith(sprite, "CellDeco_")) {
        std::string_view flags = sprite.substr(9);
        // CellDeco_LTRB02 becomes the corners LTRB with the thin band; the ending has to go before
        // Quadrants reads pairs.
        const bool second = flags.ends_with("02");
        return BorderTile(second ? flags.substr(0, flags.size() - 2) : flags, second, p);
    }
    if (StartsWith(sprite, "White_")) {
        return MaskTile(sprite.substr(6), p);
    }
    if (StartsWith(sprite, "MovingwalkT_")) {
        return MovingWalk(sprite.substr(12), true, p);
    }
    if (StartsWith(sprite, "Movingwalk_")) {
        return MovingWalk(sprite.substr(11), false, p);
    }
    if (StartsWith(sprite, "Portal_")) {
        return Portal(sprite == "Portal_Src", p);
    }
    if (sprite == "farrowforward" || sprite == "farrowturn") {
        return Arrow(sprite == "farrowturn", p);
    }
    if (sprite == "IndicatorGlow") {
        return Circle(p, 1.0f) < 1 ? WithAlpha(Color::White(), 0.3f) : kClear;
    }
    if (sprite == "fx_block_shine") {
        // A soft diagonal band of light across the block.
        const float band = std::abs(p.u + p.v) / 0.4f;
        // Opacity falls evenly from 1 on the diagonal to 0 where |u + v| reaches 0.4; at 0.1 it is
        // 0.75.
        return Circle(p, 0.85f) < 1 && band < 1 ? WithAlpha(Color::White(), 1 - band) : kClear;
    }
    // A name that matches nothing is fully transparent, not an error.
    return kClear;
}

// Overwrites the pixels, alpha included, rather than blending. The surface must have four bytes
// per pixel in the order red, green, blue, alpha, with its pixels accessible; neither is checked.
// Parts outside the surface are skipped.
void IngameArtPainter::Paint(SDL_Surface* surface, int x, int y, int size, std::string_view sprite) {
    auto channel = [](float value) {
        // Adding 0.5 rounds to the nearest byte: 0.5 gives 128, and 1 still gives 255.
        return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    for (int py = 0; py < size; ++py) {
        if (y + py < 0 || y + py >= surface->h) {
            continue;
        }
        // Rows are stepped by pitch, in bytes, since a row may be longer than its visible pixels.
        auto* row = static_cast<Uint8*>(surface->pixels) + (y + py) * surface->pitch;
        for (int px = 0; px < size; ++px) {
            if (x + px < 0 || x + px >= surface->w) {
                continue;
            }
            const Color c = PixelOf(sprite, px, py, size);
            Uint8* pixel = row + (x + px) * 4;
            pixel[0] = channel(c.r);
            pixel[1] = channel(c.g);
            pixel[2] = channel(c.b);
            pixel[3] = channel(c.a);
        }
    }
}

}  // namespace kx
