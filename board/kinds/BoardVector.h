/*
 * A pair of floats with componentwise arithmetic, passed and returned by value so that no operator
 * changes its operands.
 */
#pragma once

#include <string>

namespace kx {

// Float twin of BoardPoint, used by the presentation's block actions.
struct BoardVector {
    float X = 0.0f;
    float Y = 0.0f;

    constexpr BoardVector() = default;
    constexpr BoardVector(float x, float y) : X(x), Y(y) {}

    friend constexpr BoardVector operator+(BoardVector a, BoardVector b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr BoardVector operator-(BoardVector a, BoardVector b) { return {a.X - b.X, a.Y - b.Y}; }
    friend constexpr BoardVector operator-(BoardVector a) { return {-a.X, -a.Y}; }
    // Compares the floats exactly, with no tolerance, so results of different calculations may
    // differ by rounding alone.
    friend constexpr bool operator==(BoardVector a, BoardVector b) = default;

    std::string ToString() const;
};

}  // namespace kx
