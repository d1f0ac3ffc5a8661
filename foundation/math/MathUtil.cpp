/*
 * Bezier interpolation, weighted random choice and digit counting, all without stored state.
 * WeightedRandomIndex sums the weights and draws a number, and PickWeightedIndex turns that draw
 * into an index, so a given roll can be checked without randomness.
 */
#include "foundation/math/MathUtil.h"

#include <algorithm>

#include "engine/Random.h"

namespace kx {

engine::Vec3 MathUtil::CubicBezier(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3,
                                   float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

int MathUtil::WeightedRandomIndex(std::span<const float> weights) {
    if (weights.empty()) {
        return -1;
    }
    float total = 0.0f;
    for (float weight : weights) {
        // Must leave out the same entries that PickWeightedIndex skips, or the draw would not fit
        // its running sum.
        total += weight > 0.0f ? weight : 0.0f;
    }
    return PickWeightedIndex(weights, engine::Random::Range(0.0f, total));
}

int MathUtil::PickWeightedIndex(std::span<const float> weights, float roll) {
    if (weights.empty()) {
        return -1;
    }
    int lastPositive = -1;
    float running = 0.0f;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (!(weights[i] > 0.0f)) {
            continue;
        }
        // With weights {1, 0, 3}, a roll of 0.5 stops at index 0, and a roll of 2.5 passes 1 and
        // stops at index 2 with 4.
        running += weights[i];
        lastPositive = static_cast<int>(i);
        if (running >= roll) {
            return lastPositive;
        }
    }
    // Rounding can leave the sum just below the roll; the last real candidate takes it.
    return lastPositive < 0 ? 0 : lastPositive;
}

int MathUtil::DigitCount(int64_t n) {
    // Negating as unsigned also works for the smallest int64_t, whose magnitude doesn't fit the
    // signed type.
    uint64_t magnitude = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
    int digits = 1;
    while (magnitude >= 10) {
        magnitude /= 10;
        ++digits;
    }
    return digits;
}

}  // namespace kx
