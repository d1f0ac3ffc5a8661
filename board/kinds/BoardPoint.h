#pragma once

#include <cstdint>
#include <string>

#include "board/kinds/BoardVector.h"

namespace kx {

// Integer cell coordinate: X is the column from the left, Y the row from the top (growing downward).
struct BoardPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;

    constexpr BoardPoint() = default;
    constexpr BoardPoint(std::int32_t x, std::int32_t y) : X(x), Y(y) {}

    // (-1, -1): no position.
    static constexpr BoardPoint None() { return {-1, -1}; }

    static constexpr BoardPoint Add(BoardPoint a, BoardPoint b) { return {a.X + b.X, a.Y + b.Y}; }
    static constexpr BoardPoint Subtract(BoardPoint a, BoardPoint b) { return {a.X - b.X, a.Y - b.Y}; }
    static constexpr BoardPoint Negate(BoardPoint a) { return {-a.X, -a.Y}; }

    // Turns p about (0, 0); with y downward, 90 degrees maps (x, y) to (y, -x).
    static BoardPoint Rotate(BoardPoint p, float degrees);

    // A point and itself are 1 apart, like neighbours: a moving walk only tells one-cell moves from jumps.
    static float Distance(BoardPoint a, BoardPoint b);

    friend constexpr bool operator==(BoardPoint a, BoardPoint b) = default;

    BoardVector ToVector() const { return {static_cast<float>(X), static_cast<float>(Y)}; }
    std::string ToString() const;
};

}  // namespace kx
