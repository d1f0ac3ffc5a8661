/*
 * Plain value types for positions and boxes, computed without any normalising: a box whose corners
 * are crossed stays that way and counts as empty.
 */
#pragma once

#include <algorithm>

namespace engine::ui {

struct Vec2 {
    float x = 0, y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

// An axis-aligned box from its lower-left (x0, y0) to its upper-right (x1, y1) corner; y grows upwards.
struct Rect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    static Rect FromCenter(float cx, float cy, float width, float height) {
        return {cx - width * 0.5f, cy - height * 0.5f, cx + width * 0.5f, cy + height * 0.5f};
    }
    float Width() const { return x1 - x0; }
    float Height() const { return y1 - y0; }
    Vec2 Center() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }
    bool IsEmpty() const { return x1 <= x0 || y1 <= y0; }
    // Edges count as inside, so a point on the border shared by two boxes lies in both.
    bool Contains(Vec2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
    // Boxes that don't overlap give crossed corners, such as x0 = 5 and x1 = 2 for 0..2 and 5..7;
    // IsEmpty tells.
    Rect Intersect(const Rect& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    // An empty box is not skipped: a default Rect pulls the result to the origin.
    Rect Encapsulate(const Rect& o) const {
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    friend bool operator==(const Rect& a, const Rect& b) = default;
};

}  // namespace engine::ui
