/*
 * A plain colour value with blending, channel-wise tinting and comparison.
 */
#pragma once

#include <algorithm>

namespace engine::ui {

// A colour of four channels in [0, 1].
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    // `t` is not clamped: beyond 0 to 1 it extrapolates, so 0 to 1 at 1.5 gives 1.5.
    static Color Lerp(Color from, Color to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
    // Channel by channel.
    friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    // Compares floats exactly, so nearly equal colours differ.
    friend bool operator==(Color x, Color y) = default;
};

}  // namespace engine::ui
