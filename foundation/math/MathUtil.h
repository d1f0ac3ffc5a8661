#pragma once

#include <cstdint>
#include <span>

#include "board/kinds/BoardPoint.h"
#include "engine/Math.h"

namespace kx {

class MathUtil {
public:
    // The cubic Bezier point at t, with t clamped to 0..1 so that it never leaves the end points.
    static engine::Vec3 CubicBezier(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3,
                                    float t);

    // Running number of a cell of a grid that is `width` cells wide, and back (truncating division).
    static int32_t ToIndex(int32_t x, int32_t y, int32_t width) { return x + y * width; }
    static BoardPoint FromIndex(int32_t index, int32_t width) { return {index % width, index / width}; }

    // Index chosen with a chance proportional to its weight; -1 for no weights. Draws from the engine's
    // presentation random source.
    static int WeightedRandomIndex(std::span<const float> weights);
    // The index the draw `roll` (in 0..sum of weights) selects. Entries without a positive weight are
    // never chosen; when no weight is positive the answer is 0.
    static int PickWeightedIndex(std::span<const float> weights, float roll);

    // Decimal digits of |n|.
    static int DigitCount(int64_t n);
};

}  // namespace kx
