#pragma once

#include <cstdint>

#include "board/kinds/CellLayoutKinds.h"

namespace kx {

// One position of a moving-walk line as the stage layout lists it.
struct CellValue {
    MovingWalkType Kind = MovingWalkType::None;
    std::int32_t X = 0;
    std::int32_t Y = 0;

    void Set(MovingWalkType kind, std::int32_t x, std::int32_t y) {
        Kind = kind;
        X = x;
        Y = y;
    }
};

}  // namespace kx
