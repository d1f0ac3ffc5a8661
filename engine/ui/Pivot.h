#pragma once

#include "engine/ui/Geometry.h"

namespace engine::ui {

enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// Where the pivot sits inside a box, as fractions of its width and height from the lower-left corner.
inline Vec2 GetPivotOffset(Pivot pivot) {
    const int index = static_cast<int>(pivot);
    const int column = index % 3;
    const int row = index / 3;
    return {column * 0.5f, 1.0f - row * 0.5f};
}

}  // namespace engine::ui
