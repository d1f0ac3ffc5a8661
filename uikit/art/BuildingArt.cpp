/*
 * Computes a town building one pixel at a time and keeps nothing between calls. The grade becomes
 * measurements, a style and colours, and the point is then tested against the parts by signed
 * distance. Parts are painted back to front into one running colour: shadow, side towers, walls
 * with windows, then roof and flag, so the order of the blocks decides what hides what. The style
 * branches only gather the roof's distance, which is painted once at the end.
 */
#include "uikit/art/BuildingArt.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kx::art {
namespace {

constexpr std::array<Color, 5> kWalls = {Color{0.96f, 0.85f, 0.62f, 1}, Color{0.62f, 0.82f, 0.95f, 1},
                                         Color{0.95f, 0.70f, 0.70f, 1}, Color{0.72f, 0.90f, 0.66f, 1},
                                         Color{0.86f, 0.76f, 0.95f, 1}};
constexpr std::array<Color, 4> kRoofs = {Color{0.80f, 0.28f, 0.20f, 1}, Color{0.25f, 0.42f, 0.78f, 1},
                                         Color{0.30f, 0.58f, 0.30f, 1}, Color{0.55f, 0.30f, 0.62f, 1}};
constexpr Color kWindow{1.0f, 0.92f, 0.45f, 1};
constexpr Color kDoor{0.45f, 0.28f, 0.16f, 1};
constexpr Color kStone{0.70f, 0.70f, 0.74f, 1};

struct Shape {
    float halfWidth;  // of the walls
    float base;       // v of the ground line
    float top;        // v of the top of the walls
    int storeys;
};

Shape ShapeOf(int grade) {
    // Grades 1 .. 20 become 0 .. 1, so the 19 is kGrades - 1 written out and must change with it.
    const float t = static_cast<float>(grade - 1) / 19.0f;
    Shape shape;
    shape.halfWidth = 0.3f + 0.42f * t;
    shape.base = 0.82f;
    // Integer division adds a storey every four grades: 1 .. 4 have one, 17 .. 20 have five.
    // Styles change every five grades, so the two steps do not coincide.
    shape.storeys = 1 + (grade - 1) / 4;
    // v grows downwards, so height is subtracted: one storey gives 0.82 - 0.54 = 0.28, five give
    // 0.82 - 1.26 = -0.44.
    shape.top = shape.base - (0.36f + 0.18f * static_cast<float>(shape.storeys));
    return shape;
}

// Expects a point inside the walls. The row is not clamped, so a point above or below them would
// give a storey that does not exist; the caller's test for being deeper than the rim rules that
// out.
Color Windows(const Shape& s, Point p, Color wall) {
    const float storeyHeight = (s.base - s.top) / static_cast<float>(s.storeys);
    const int row = static_cast<int>((p.v - s.top) / storeyHeight);
    const float rowTop = s.top + storeyHeight * static_cast<float>(row);
    const float cv = rowTop + storeyHeight * 0.45f;
    const int columns = std::max(1, static_cast<int>(s.halfWidth / 0.2f));
    const float step = s.halfWidth * 2 / static_cast<float>(columns);
    const int column = std::clamp(static_cast<int>((p.u + s.halfWidth) / step), 0, columns - 1);
    const float cu = -s.halfWidth + step * (static_cast<float>(column) + 0.5f);
    const bool groundFloor = row == s.storeys - 1;
    // With an odd number of columns this picks the middle one, where cu is 0. With two columns cu
    // is half a step either side, also below 0.6, so the door replaces both and that ground floor
    // has no windows.
    if (groundFloor && std::abs(cu) < step * 0.6f) {
        // The door in the middle of the ground floor.
        const float door = BoxSd(p, 0, s.base - storeyHeight * 0.32f, 0.08f, storeyHeight * 0.32f, 0.04f);
        return door < 0 ? kDoor : wall;
    }
    const float sd = BoxSd(p, cu, cv, std::min(0.07f, step * 0.3f), storeyHeight * 0.2f, 0.02f);
    if (sd < 0) {
        // The two thin bands through the window's centre are its glazing bars.
        return std::abs(p.u - cu) < 0.012f || std::abs(p.v - cv) < 0.012f ? Shade(kWindow, 0.7f) : kWindow;
    }
    return wall;
}

}  // namespace

Color BuildingArt::PixelOf(int grade, Point p) {
    // Must come first: the palette lookups below cast grade - 1 to an unsigned type, which would
    // wrap to a huge number for grade 0.
    grade = std::clamp(grade, 1, kGrades);
    const Shape s = ShapeOf(grade);
    // Walls repeat every five grades and roofs change every five, so no two grades share the same
    // pair.
    const Color wall = kWalls[static_cast<std::size_t>(grade - 1) % kWalls.size()];
    const Color roof = kRoofs[static_cast<std::size_t>((grade - 1) / 5) % kRoofs.size()];
    const int style = (grade - 1) / 5;  // 0 hut, 1 house, 2 tower, 3 castle
    // The castle's stone takes a tint of the grade's colour.
    const Color stone = Mix(kStone, wall, 0.4f);
    Color out = kClear;

    // Ground shadow.
    const float shadow = std::hypot(p.u / (s.halfWidth + 0.18f), (p.v - s.base) / 0.1f) - 1;
    if (shadow < 0) {
        out = WithAlpha(Color::Black(), 0.25f);
    }
    // Side towers of the castle.
    if (style == 3) {
        for (float side : {-1.0f, 1.0f}) {
            const float cu = side * s.halfWidth;
            const float towerTop = s.top - 0.22f;
            const float tower =
                BoxSd(p, cu, (towerTop + s.base) * 0.5f, 0.13f, (s.base - towerTop) * 0.5f, 0.0f);
            // Measured from the tower's own centre line, so the teeth are symmetric: one in the
            // middle and one at each side. The value is a plain -1 or 1, which puts a tooth's
            // pixels far inside the shape, beyond the reach of the rim.
            const float merlons = std::fmod(std::abs(p.u - cu) + 0.02f, 0.1f) < 0.05f &&
                                          p.v < towerTop + 0.05f && p.v > towerTop - 0.06f &&
                                          std::abs(p.u - cu) < 0.13f
                                      ? -1.0f
                                      : 1.0f;
            if (std::min(tower, merlons) < 0) {
                out = Over(Fill(stone, std::min(tower, merlons), 0.025f, p), out);
            }
            const float slit = BoxSd(p, cu, towerTop + 0.16f, 0.025f, 0.06f, 0.01f);
            if (slit < 0) {
                out = Color{0.2f, 0.2f, 0.25f, 1};
            }
        }
    }
    // Walls with their windows.
    const float walls = BoxSd(p, 0, (s.top + s.base) * 0.5f, s.halfWidth, (s.base - s.top) * 0.5f, 0.02f);
    // Points up to one pixel outside still pass, which lets the soft edge blend with what lies
    // behind.
    if (walls < p.pixel) {
        Color body = Fill(style == 3 ? stone : wall, walls, 0.025f, p);
        // Windows are drawn only deeper than the 0.025 rim, so the rim stays visible, and the
        // fill's alpha is kept.
        if (walls < -0.025f) {
            body = WithAlpha(Windows(s, p, style == 3 ? stone : Shade(wall, 1.0f - 0.1f * (p.v + 1) * 0.5f)),
                             body.a);
        }
        out = Over(body, out);
    }
    // The roof by style.
    float roofSd = 1;
    if (style == 0 || style == 1) {
        const float peak = s.top - 0.3f - 0.06f * static_cast<float>(grade % 5);
        roofSd =
            TriangleSd(p, -s.halfWidth - 0.1f, s.top + 0.02f, s.halfWidth + 0.1f, s.top + 0.02f, 0, peak);
        if (style == 1) {
            const float chimney = BoxSd(p, s.halfWidth * 0.5f, s.top - 0.18f, 0.06f, 0.14f, 0.0f);
            // Skipped where the roof covers it, so the chimney seems to rise from behind the
            // slope.
            if (chimney < 0 && roofSd > 0) {
                out = Over(Fill(Shade(roof, 0.8f), chimney, 0.02f, p), out);
            }
        }
    } else if (style == 2) {
        // A central tower with a pointed cap and a flag.
        const float towerTop = s.top - 0.26f;
        const float tower =
            BoxSd(p, 0, (towerTop + s.top) * 0.5f + 0.02f, 0.16f, (s.top - towerTop) * 0.5f + 0.02f, 0.0f);
        if (tower < 0) {
            out = Over(Fill(wall, tower, 0.02f, p), out);
        }
        // The pointed cap and the eaves slab are joined into one shape by the smaller distance,
        // and so share one fill.
        roofSd = std::min(TriangleSd(p, -0.22f, towerTop, 0.22f, towerTop, 0, towerTop - 0.28f),
                          BoxSd(p, 0, s.top, s.halfWidth + 0.04f, 0.05f, 0.02f));
        // The pole's foot reaches 0.02 below the cap's tip and is hidden when the roof is painted
        // later. At grade 15 the top of the pole is at v = -0.26 - 0.26 - 0.46 = -0.98, just
        // inside the picture.
        const float pole = BoxSd(p, 0, towerTop - 0.36f, 0.012f, 0.1f, 0);
        const float flag =
            TriangleSd(p, 0.01f, towerTop - 0.46f, 0.01f, towerTop - 0.34f, 0.18f, towerTop - 0.4f);
        if (pole < 0) {
            out = Color{0.3f, 0.3f, 0.3f, 1};
        } else if (flag < 0) {
            out = roof;
        }
    } else {
        // Battlements along the top of the walls and a keep with a flag.
        const bool merlon = std::fmod(p.u + 2.0f, 0.16f) < 0.08f && p.v < s.top + 0.02f &&
                            p.v > s.top - 0.08f && std::abs(p.u) < s.halfWidth - 0.1f;
        roofSd = merlon ? -0.03f : 1.0f;
        const float pole = BoxSd(p, 0, s.top - 0.2f, 0.012f, 0.14f, 0);
        const float flag = TriangleSd(p, 0.01f, s.top - 0.34f, 0.01f, s.top - 0.2f, 0.2f, s.top - 0.27f);
        if (pole < 0) {
            out = Color{0.3f, 0.3f, 0.3f, 1};
        } else if (flag < 0) {
            out = Color{0.9f, 0.2f, 0.2f, 1};
        }
    }
    if (roofSd < p.pixel) {
        out = Over(Fill(style == 3 ? stone : roof, roofSd, 0.025f, p), out);
    }
    return out;
}

}  // namespace kx::art
