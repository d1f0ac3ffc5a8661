/*
 * Rotates cell coordinates, measures the distance between them and formats them as text.
 */
#include "board/kinds/BoardPoint.h"

#include <cmath>

namespace kx {

BoardPoint BoardPoint::Rotate(BoardPoint p, float degrees) {
    // Single precision throughout so that the patterns come out the same on every device.
    const float radians = degrees * 0.017453292f;
    const float s = std::sin(radians);
    const float c = std::cos(radians);
    const float x = s * static_cast<float>(p.Y) + c * static_cast<float>(p.X);
    const float y = c * static_cast<float>(p.Y) - s * static_cast<float>(p.X);
    // Rounding absorbs the float error of sine and cosine: (2, 1) turned by 90 degrees comes out
    // near (1, -2), and plain truncation could land one cell off.
    return {static_cast<std::int32_t>(std::nearbyint(x)), static_cast<std::int32_t>(std::nearbyint(y))};
}

float BoardPoint::Distance(BoardPoint a, BoardPoint b) {
    const std::int32_t dx = a.X - b.X;
    const std::int32_t dy = a.Y - b.Y;
    if (dx == 0 && dy == 0) {
        return 1.0f;
    }
    // Straight-line distance, so diagonal neighbours are about 1.41 apart, not 1.
    return std::sqrt(static_cast<float>(dx * dx + dy * dy));
}

std::string BoardPoint::ToString() const {
    return "X : " + std::to_string(X) + ", Y : " + std::to_string(Y);
}

}  // namespace kx
