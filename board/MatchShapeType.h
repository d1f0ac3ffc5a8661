#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/kinds/BoardPoint.h"

namespace kx {

// The numeric order is the preference order when two shapes claim the same swap: the lower value wins.
enum class MatchShapeType : std::int32_t {
    Line2 = 0,
    Line5 = 1,
    Cross5 = 2,
    Tree5 = 3,
    RightAngle5 = 4,
    Line4 = 5,
    Line2x2 = 6,
    Line3 = 7,
    MaxCount = 8,  // no shape
};

// Offsets of the other blocks of a match from its landing cell; the landing cell itself is not listed.
using MatchPattern = std::vector<BoardPoint>;

// The landing cell and the four others of the largest shapes: the most cells one merge takes.
constexpr std::size_t kMaxMergeCells = 5;

}  // namespace kx
