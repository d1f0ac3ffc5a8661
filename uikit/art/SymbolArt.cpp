/*
 * Describes each symbol as a signed distance: below 0 inside the shape, above 0 outside, with v
 * growing downwards and the shapes lying roughly within 0.7 of the centre. SymbolSd picks the
 * shape, which a helper builds by joining and cutting circles, boxes, triangles and segments.
 * SymbolColour gives the colour at the same point for the symbols that have their own. Both must
 * be given the same Point, because the colour borders are placed by the shapes' coordinates.
 * Nothing is stored between calls.
 */
#include "uikit/art/SymbolArt.h"

#include <algorithm>
#include <cmath>

namespace kx::art {
namespace {

// The nearer shape wins, so a point is inside when it is inside either one.
float Union(float a, float b) {
    return std::min(a, b);
}
// Negating the hole's distance swaps its inside and outside, so a point stays inside only when it
// is in `a` and not in the hole. With a = -0.3 and hole = -0.1 the result is 0.1, outside. Shapes
// joined after a cut are not affected by it, so the order of the steps matters.
float Cut(float a, float hole) {
    return std::max(a, -hole);
}
// `half` is half the band's width: radius 0.26 with half 0.07 covers 0.19 to 0.33 from the centre.
float Ring(Point p, float cu, float cv, float radius, float half) {
    return std::abs(CircleSd(p, cu, cv, radius)) - half;
}
float Seg(Point p, float au, float av, float bu, float bv, float w) {
    return SegmentSd(p, au, av, bu, bv, w);
}
float Tri(Point p, float au, float av, float bu, float bv, float cu, float cv) {
    return TriangleSd(p, au, av, bu, bv, cu, cv);
}
float Box(Point p, float cu, float cv, float hu, float hv, float r = 0.04f) {
    return BoxSd(p, cu, cv, hu, hv, r);
}
float Slash(Point p) {
    return Seg(p, -0.55f, -0.55f, 0.55f, 0.55f, 0.07f);
}

float Arrow(Point p, float direction) {
    // Pointing up for direction -1, down for +1.
    const Point q{p.u, p.v * -direction, p.pixel};
    return Union(Tri(q, -0.5f, -0.05f, 0.5f, -0.05f, 0, -0.6f), Box(q, 0, 0.28f, 0.17f, 0.34f, 0.02f));
}

float Cart(Point p) {
    // The basket has four corners, so it is split into two triangles along the diagonal from
    // (-0.5, -0.3) to (0.36, 0.2).
    const float basket = Tri(p, -0.5f, -0.3f, 0.52f, -0.3f, 0.36f, 0.2f);
    const float body = Union(Union(basket, Tri(p, -0.5f, -0.3f, 0.36f, 0.2f, -0.34f, 0.2f)),
                             Seg(p, -0.7f, -0.48f, -0.5f, -0.3f, 0.06f));
    return Union(Union(body, CircleSd(p, -0.24f, 0.4f, 0.11f)), CircleSd(p, 0.26f, 0.4f, 0.11f));
}

float Calendar(Point p) {
    float sd = Box(p, 0, 0.08f, 0.52f, 0.48f, 0.08f);
    // The page is hollowed out before the day squares are added; cutting afterwards would remove
    // them, since they lie wholly within the hole.
    sd = Cut(sd, Box(p, 0, 0.2f, 0.42f, 0.28f, 0.02f));
    for (float u : {-0.22f, 0.0f, 0.22f}) {
        for (float v : {0.06f, 0.3f}) {
            sd = Union(sd, Box(p, u, v, 0.07f, 0.07f, 0.01f));
        }
    }
    return Union(Union(sd, Box(p, -0.26f, -0.44f, 0.06f, 0.14f)), Box(p, 0.26f, -0.44f, 0.06f, 0.14f));
}

float Gear(Point p) {
    float sd = CircleSd(p, 0, 0, 0.42f);
    for (int i = 0; i < 8; ++i) {
        // The step is a quarter of pi, so the eight teeth stand 45 degrees apart.
        const float a = static_cast<float>(i) * 0.785398f;
        sd = Union(sd, Seg(p, 0, 0, std::cos(a) * 0.58f, std::sin(a) * 0.58f, 0.1f));
    }
    // The teeth start at the centre, so the hub's hole has to be cut after they are joined.
    return Cut(sd, CircleSd(p, 0, 0, 0.17f));
}

float Trophy(Point p) {
    // The box removes everything above v = -0.26, leaving the bowl; the bar joined next ends at
    // that same height and forms the rim.
    float cup = Cut(CircleSd(p, 0, -0.25f, 0.42f), Box(p, 0, -0.62f, 0.5f, 0.36f, 0));
    cup = Union(cup, Box(p, 0, -0.34f, 0.42f, 0.08f, 0));
    const float handles = Union(Ring(p, -0.42f, -0.14f, 0.14f, 0.04f), Ring(p, 0.42f, -0.14f, 0.14f, 0.04f));
    return Union(Union(Union(cup, handles), Box(p, 0, 0.3f, 0.07f, 0.14f)), Box(p, 0, 0.5f, 0.3f, 0.07f));
}

float NoAds(Point p) {
    const float screen = Cut(Box(p, 0, 0, 0.56f, 0.38f, 0.08f), Box(p, 0, 0, 0.44f, 0.26f, 0.04f));
    return Union(Union(screen, Tri(p, -0.12f, -0.15f, -0.12f, 0.15f, 0.16f, 0)), Slash(p));
}

float Rocket(Point p) {
    float sd = Union(Box(p, 0, 0.05f, 0.2f, 0.35f, 0.08f), Tri(p, -0.2f, -0.28f, 0.2f, -0.28f, 0, -0.64f));
    sd = Union(sd, Tri(p, -0.2f, 0.1f, -0.2f, 0.42f, -0.42f, 0.42f));
    sd = Union(sd, Tri(p, 0.2f, 0.1f, 0.2f, 0.42f, 0.42f, 0.42f));
    // The window is cut once the hull and fins are joined. The flame follows as a separate piece,
    // 0.05 below the hull.
    sd = Cut(sd, CircleSd(p, 0, -0.1f, 0.09f));
    return Union(sd, Tri(p, -0.12f, 0.45f, 0.12f, 0.45f, 0, 0.66f));
}

float House(Point p) {
    const float roof = Tri(p, -0.6f, -0.05f, 0.6f, -0.05f, 0, -0.58f);
    // Door and wall both end at v = 0.54, so the doorway is open at the bottom.
    const float body = Cut(Box(p, 0, 0.24f, 0.4f, 0.3f, 0.02f), Box(p, 0, 0.36f, 0.1f, 0.18f, 0.02f));
    return Union(roof, body);
}

// `size` is half an arm's length, and the arms are 0.3 of that thick.
float Plus(Point p, float cu, float cv, float size) {
    return Union(Box(p, cu, cv, size, size * 0.3f, 0.02f), Box(p, cu, cv, size * 0.3f, size, 0.02f));
}

float Lock(Point p) {
    // The box starts at v = -0.16, the ring's centre, so only the upper arch is left. The two
    // posts in the last step stand at the ring's radius and run down into the body.
    const float shackle = Cut(Ring(p, 0, -0.16f, 0.26f, 0.07f), Box(p, 0, 0.2f, 0.5f, 0.36f, 0));
    const float body = Cut(Box(p, 0, 0.22f, 0.42f, 0.32f, 0.08f),
                           Union(CircleSd(p, 0, 0.14f, 0.09f), Box(p, 0, 0.3f, 0.04f, 0.12f, 0)));
    return Union(Union(shackle, body),
                 Union(Box(p, -0.26f, -0.04f, 0.07f, 0.1f, 0), Box(p, 0.26f, -0.04f, 0.07f, 0.1f, 0)));
}

float Check(Point p) {
    return Union(Seg(p, -0.45f, 0.02f, -0.12f, 0.36f, 0.11f), Seg(p, -0.12f, 0.36f, 0.5f, -0.38f, 0.11f));
}

float Note(Point p) {
    float sd = Union(CircleSd(p, -0.24f, 0.36f, 0.16f), CircleSd(p, 0.3f, 0.26f, 0.16f));
    sd = Union(sd, Box(p, -0.1f, -0.05f, 0.04f, 0.4f, 0));
    sd = Union(sd, Box(p, 0.44f, -0.14f, 0.04f, 0.4f, 0));
    return Union(sd, Seg(p, -0.1f, -0.42f, 0.44f, -0.52f, 0.08f));
}

float Speaker(Point p) {
    // The horn's triangle is left out of the cut below, which applies to the waves alone.
    float sd = Union(Box(p, -0.38f, 0, 0.12f, 0.16f, 0.02f), Tri(p, -0.3f, 0, 0.02f, -0.42f, 0.02f, 0.42f));
    const float waves = Union(Ring(p, 0.06f, 0, 0.26f, 0.05f), Ring(p, 0.06f, 0, 0.46f, 0.05f));
    // The box ends at u = 0.06, the rings' centre, and starts at -0.46, just past the larger
    // ring's edge at -0.45, so exactly the left halves go.
    return Union(sd, Cut(waves, Box(p, -0.2f, 0, 0.26f, 0.7f, 0)));
}

float Heart(Point p) {
    const float lobes = Union(CircleSd(p, -0.22f, -0.16f, 0.26f), CircleSd(p, 0.22f, -0.16f, 0.26f));
    // At v = -0.08 the lobes are about 0.467 wide to each side, so the triangle's corners at 0.47
    // continue their outline almost without a step.
    return Union(lobes, Tri(p, -0.47f, -0.08f, 0.47f, -0.08f, 0, 0.5f));
}

float Bolt(Point p) {
    return Union(Tri(p, 0.18f, -0.62f, -0.34f, 0.08f, 0.06f, 0.08f),
                 Tri(p, -0.06f, -0.06f, 0.34f, -0.06f, -0.16f, 0.64f));
}

float Film(Point p) {
    float sd = Box(p, 0, 0, 0.56f, 0.4f, 0.06f);
    for (float u : {-0.4f, -0.15f, 0.1f, 0.35f}) {
        // The added 0.03 centres the row: the holes sit at -0.37, -0.12, 0.13 and 0.38.
        sd = Cut(sd, Box(p, u + 0.03f, -0.31f, 0.06f, 0.04f, 0));
        sd = Cut(sd, Box(p, u + 0.03f, 0.31f, 0.06f, 0.04f, 0));
    }
    return Cut(sd, Tri(p, -0.12f, -0.16f, -0.12f, 0.16f, 0.18f, 0));
}

float Gift(Point p) {
    float sd = Union(Box(p, 0, 0.18f, 0.42f, 0.36f, 0.04f), Box(p, 0, -0.26f, 0.5f, 0.1f, 0.03f));
    // The ribbon is a gap and not a shape. The bow is joined after the cuts because its loops
    // reach into the upright gap, which would otherwise bite into them.
    sd = Cut(sd, Box(p, 0, 0.05f, 0.08f, 0.6f, 0));
    sd = Cut(sd, Box(p, 0, -0.13f, 0.6f, 0.03f, 0));
    const float bow = Union(Ring(p, -0.16f, -0.46f, 0.1f, 0.04f), Ring(p, 0.16f, -0.46f, 0.1f, 0.04f));
    return Union(sd, bow);
}

float Swap(Point p) {
    const float top =
        Union(Seg(p, -0.45f, -0.2f, 0.3f, -0.2f, 0.07f), Tri(p, 0.22f, -0.4f, 0.22f, 0.0f, 0.56f, -0.2f));
    const float bottom =
        Union(Seg(p, -0.3f, 0.22f, 0.45f, 0.22f, 0.07f), Tri(p, -0.22f, 0.02f, -0.22f, 0.42f, -0.56f, 0.22f));
    return Union(top, bottom);
}

float Shuffle(Point p) {
    const float one =
        Union(Seg(p, -0.5f, 0.35f, 0.25f, -0.3f, 0.07f), Tri(p, 0.1f, -0.42f, 0.42f, -0.44f, 0.36f, -0.12f));
    const float two =
        Union(Seg(p, -0.5f, -0.35f, 0.25f, 0.3f, 0.07f), Tri(p, 0.1f, 0.42f, 0.42f, 0.44f, 0.36f, 0.12f));
    return Union(one, two);
}

float Hammer(Point p) {
    // Turns the point by 45 degrees so the hammer can be built from upright boxes. The factor is 1
    // / sqrt(2), which keeps lengths, so `pixel` stays as it is. The head at q.v = -0.34 ends up
    // at about (-0.24, -0.24), the upper left.
    const Point q{(p.u - p.v) * 0.7071f, (p.u + p.v) * 0.7071f, p.pixel};
    return Union(Box(q, 0, -0.34f, 0.36f, 0.15f, 0.04f), Box(q, 0, 0.18f, 0.08f, 0.44f, 0.03f));
}

float Brush(Point p) {
    // The same turn as in Hammer, which sends the brush's tip to the upper left.
    const Point q{(p.u - p.v) * 0.7071f, (p.u + p.v) * 0.7071f, p.pixel};
    return Union(Union(Box(q, 0, 0.26f, 0.07f, 0.36f, 0.03f), Box(q, 0, -0.16f, 0.14f, 0.08f, 0.02f)),
                 Tri(q, -0.16f, -0.24f, 0.16f, -0.24f, 0, -0.64f));
}

float Drop(Point p) {
    const float lower = CircleSd(p, 0, 0.18f, 0.3f);
    // The circle is about 0.275 wide to each side at v = 0.06, close to the triangle's 0.27, so
    // the sides run on smoothly.
    return Union(lower, Tri(p, -0.27f, 0.06f, 0.27f, 0.06f, 0, -0.52f));
}

float Wand(Point p) {
    return Union(Seg(p, -0.5f, 0.5f, 0.08f, -0.08f, 0.07f), StarSd(p, 0.24f, -0.24f, 0.34f, 0.14f, 5));
}

float Dice(Point p) {
    float sd = Box(p, 0, 0, 0.46f, 0.46f, 0.1f);
    for (auto [u, v] :
         {std::pair{-0.22f, -0.22f}, {0.22f, 0.22f}, {0.0f, 0.0f}, {0.22f, -0.22f}, {-0.22f, 0.22f}}) {
        sd = Cut(sd, CircleSd(p, u, v, 0.08f));
    }
    return sd;
}

float Bomb(Point p) {
    return Union(Union(CircleSd(p, -0.06f, 0.12f, 0.42f), Box(p, 0.2f, -0.3f, 0.12f, 0.1f, 0.02f)),
                 Seg(p, 0.24f, -0.38f, 0.42f, -0.56f, 0.04f));
}

float Skip(Point p) {
    return Union(Tri(p, -0.5f, -0.36f, -0.5f, 0.36f, -0.02f, 0), Tri(p, 0.0f, -0.36f, 0.0f, 0.36f, 0.48f, 0));
}

float Bell(Point p) {
    float sd = Union(CircleSd(p, 0, -0.14f, 0.32f), Box(p, 0, 0.12f, 0.32f, 0.24f, 0.02f));
    sd = Union(sd, Box(p, 0, 0.38f, 0.46f, 0.06f, 0.03f));
    return Union(Union(sd, CircleSd(p, 0, 0.52f, 0.09f)), CircleSd(p, 0, -0.5f, 0.07f));
}

float Exclamation(Point p) {
    return Union(Box(p, 0, -0.14f, 0.1f, 0.36f, 0.05f), CircleSd(p, 0, 0.42f, 0.11f));
}

float Chevrons(Point p) {
    // The loop needs a start outside the shape, and 1 is the value SymbolSd uses for an empty
    // symbol.
    float sd = 1;
    for (float v : {-0.3f, 0.1f}) {
        sd = Union(sd, Union(Seg(p, -0.4f, v + 0.25f, 0, v - 0.1f, 0.08f),
                             Seg(p, 0, v - 0.1f, 0.4f, v + 0.25f, 0.08f)));
    }
    return sd;
}

float Wings(Point p) {
    const auto wing = [&](float side) {
        const float u = (p.u - side * 0.34f) / 0.3f, v = (p.v + 0.05f) / 0.5f;
        // An ellipse 0.3 by 0.5, measured as a unit circle and scaled back by the smaller half
        // axis. The edge is exact, but distances along v come out short: 0.1 above the top reads
        // as 0.06, which widens the outline there.
        return (std::sqrt(u * u + v * v) - 1) * 0.3f;
    };
    return Union(wing(-1), wing(1));
}

float Bee(Point p) {
    // The same ellipse measure as in Wings, again scaled by the smaller half axis, here 0.3.
    const float body = (std::hypot(p.u / 0.42f, (p.v - 0.1f) / 0.3f) - 1) * 0.3f;
    return Union(Union(body, CircleSd(p, -0.16f, -0.3f, 0.18f)), CircleSd(p, 0.16f, -0.3f, 0.18f));
}

float Info(Point p) {
    return Union(CircleSd(p, 0, -0.4f, 0.11f), Box(p, 0, 0.16f, 0.1f, 0.34f, 0.03f));
}

float Pause(Point p) {
    return Union(Box(p, -0.2f, 0, 0.11f, 0.42f, 0.03f), Box(p, 0.2f, 0, 0.11f, 0.42f, 0.03f));
}

float Retry(Point p) {
    // Removes the ring's upper right part. The arrowhead joined next has its tip at v = -0.34, the
    // height of the ring's top, and so points clockwise into the gap.
    const float arc = Cut(Ring(p, 0, 0.04f, 0.38f, 0.08f), Box(p, 0.3f, -0.3f, 0.3f, 0.3f, 0));
    return Union(arc, Tri(p, 0.04f, -0.56f, 0.04f, -0.12f, 0.34f, -0.34f));
}

float Coin(Point p) {
    return CircleSd(p, 0, 0, 0.58f);
}

float Crystal(Point p) {
    // The crown ends at v = -0.2, where the lower triangle starts; SymbolColour changes facets at
    // the same height, so move both together.
    const float crown =
        Union(Union(Tri(p, -0.5f, -0.2f, -0.26f, -0.5f, -0.26f, -0.2f), Box(p, 0, -0.35f, 0.26f, 0.15f, 0)),
              Tri(p, 0.5f, -0.2f, 0.26f, -0.5f, 0.26f, -0.2f));
    return Union(crown, Tri(p, -0.5f, -0.2f, 0.5f, -0.2f, 0, 0.62f));
}

}  // namespace

float SymbolSd(Symbol symbol, Point p) {
    switch (symbol) {
        case Symbol::None:
            // At a distance of 1 the point is well outside, so PicturePainter's SymbolOn draws
            // neither symbol nor outline.
            return 1;
        case Symbol::Cart:
            return Cart(p);
        case Symbol::Calendar:
            return Calendar(p);
        case Symbol::Gear:
            return Gear(p);
        case Symbol::Trophy:
            return Trophy(p);
        case Symbol::NoAds:
            return NoAds(p);
        case Symbol::Rocket:
            return Rocket(p);
        case Symbol::ArrowUp:
            return Arrow(p, -1);
        case Symbol::ArrowDown:
            return Arrow(p, 1);
        case Symbol::HousePlus:
            // Larger coordinates make a smaller house, and the offsets move its centre to about
            // (-0.10, -0.09), which leaves the upper right corner for the plus.
            return Union(House(Point{p.u * 1.15f + 0.12f, p.v * 1.15f + 0.1f, p.pixel}),
                         Plus(p, 0.42f, -0.4f, 0.2f));
        case Symbol::House:
            return House(p);
        case Symbol::Coin:
            return Coin(p);
        case Symbol::Crystal:
            return Crystal(p);
        case Symbol::Lock:
            return Lock(p);
        case Symbol::Check:
            return Check(p);
        case Symbol::Note:
            return Note(p);
        case Symbol::NoteOff:
            return Union(Note(p), Slash(p));
        case Symbol::Speaker:
            return Speaker(p);
        case Symbol::SpeakerOff:
            return Union(Speaker(p), Slash(p));
        case Symbol::Star:
            return StarSd(p, 0, 0.04f, 0.6f, 0.26f, 5);
        case Symbol::Heart:
            return Heart(p);
        case Symbol::Bolt:
            return Bolt(p);
        case Symbol::Film:
            return Film(p);
        case Symbol::Gift:
            return Gift(p);
        case Symbol::Hammer:
            return Hammer(p);
        case Symbol::Bomb:
            return Bomb(p);
        case Symbol::Brush:
            return Brush(p);
        case Symbol::DropRed:
        // Both drops share one outline and differ only in SymbolColour, so a new drop needs a case
        // in each function.
        case Symbol::DropSky:
            return Drop(p);
        case Symbol::Wand:
            return Wand(p);
        case Symbol::Dice:
            return Dice(p);
        case Symbol::Swap:
            return Swap(p);
        case Symbol::Shuffle:
            return Shuffle(p);
        case Symbol::Skip:
            return Skip(p);
        case Symbol::Bell:
            return Bell(p);
        case Symbol::Info:
            return Info(p);
        case Symbol::Pause:
            return Pause(p);
        case Symbol::Retry:
            return Retry(p);
        case Symbol::Exclamation:
            return Exclamation(p);
        case Symbol::Chevrons:
            return Chevrons(p);
        case Symbol::Wings:
            return Wings(p);
        case Symbol::Bee:
            return Bee(p);
        case Symbol::LadyBug:
            return Union(CircleSd(p, 0, 0.06f, 0.46f), CircleSd(p, 0, -0.42f, 0.18f));
    }
    // Reached only by a value outside the enumeration, which is then as empty as None.
    return 1;
}

// Sets the colour and returns true for a symbol with its own colours. Otherwise it returns false
// and leaves `colour` untouched, so the caller must set it beforehand. It does not test whether
// the point is inside the shape.
bool SymbolColour(Symbol symbol, Point p, Color* colour) {
    switch (symbol) {
        case Symbol::Coin: {
            const bool inner =
                std::abs(CircleSd(p, 0, 0, 0.4f)) < 0.05f || StarSd(p, 0, 0.02f, 0.26f, 0.11f, 5) < 0;
            *colour = inner ? Color{0.80f, 0.55f, 0.05f, 1} : Color{1.0f, 0.82f, 0.18f, 1};
            return true;
        }
        case Symbol::Crystal: {
            const bool facet = p.v < -0.2f ? p.u > 0 : p.u > 0.05f;
            *colour = facet ? Color{0.55f, 0.35f, 0.95f, 1} : Color{0.75f, 0.6f, 1.0f, 1};
            return true;
        }
        // The border at -0.36 lies above the ball, whose top is at -0.30, so the fuse and the very
        // top of the cap get the bright colour.
        case Symbol::Bomb:
            *colour = p.v < -0.36f ? Color{1.0f, 0.7f, 0.2f, 1} : Color{0.16f, 0.16f, 0.2f, 1};
            return true;
        case Symbol::DropRed:
            *colour = Color{0.86f, 0.16f, 0.16f, 1};
            return true;
        case Symbol::DropSky:
            *colour = Color{0.25f, 0.70f, 0.98f, 1};
            return true;
        case Symbol::Bee: {
            const bool wing = p.v < -0.12f;
            // Adding 2 keeps fmod's operand positive across the body, which starts at u = -0.42.
            // Each 0.28 of width has 0.12 of dark stripe.
            const bool stripe = std::fmod(p.u + 2.0f, 0.28f) < 0.12f;
            *colour = wing     ? Color{0.9f, 0.95f, 1.0f, 1}
                      : stripe ? Color{0.15f, 0.12f, 0.1f, 1}
                               : Color{0.98f, 0.80f, 0.15f, 1};
            return true;
        }
        case Symbol::LadyBug: {
            // Everything above -0.3 is dark, including the top of the body, which reaches up to
            // -0.40 behind the head.
            const bool head = p.v < -0.3f;
            const bool spot = CircleSd(p, -0.2f, 0.0f, 0.09f) < 0 || CircleSd(p, 0.2f, 0.0f, 0.09f) < 0 ||
                              CircleSd(p, -0.16f, 0.28f, 0.08f) < 0 || CircleSd(p, 0.16f, 0.28f, 0.08f) < 0 ||
                              std::abs(p.u) < 0.02f;
            *colour = head || spot ? Color{0.12f, 0.1f, 0.1f, 1} : Color{0.9f, 0.15f, 0.12f, 1};
            return true;
        }
        // The only colour here with alpha below 1.
        case Symbol::Wings:
            *colour = Color{0.92f, 0.97f, 1.0f, 0.9f};
            return true;
        case Symbol::Heart:
            *colour = Color{0.95f, 0.25f, 0.4f, 1};
            return true;
        default:
            return false;
    }
}

}  // namespace kx::art
