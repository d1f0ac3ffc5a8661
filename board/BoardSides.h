#pragma once

#include "board/kinds/BoardPoint.h"
#include "board/kinds/CellLayoutKinds.h"

namespace kx {

// Side by which a block moving from a to b enters b.
constexpr FulldownDirType EntrySide(BoardPoint a, BoardPoint b) {
    if (b.X < a.X) {
        return FulldownDirType::Right;
    }
    if (b.X > a.X) {
        return FulldownDirType::Left;
    }
    return b.Y < a.Y ? FulldownDirType::Bottom : FulldownDirType::Top;
}

// Side of the open end of a moving-walk line whose last two positions are a and b.
constexpr MovingWalkFarType FarSide(BoardPoint a, BoardPoint b) {
    if (b.X < a.X) {
        return MovingWalkFarType::Right;
    }
    if (b.X > a.X) {
        return MovingWalkFarType::Left;
    }
    if (b.Y < a.Y) {
        return MovingWalkFarType::Bottom;
    }
    if (b.Y > a.Y) {
        return MovingWalkFarType::Top;
    }
    return MovingWalkFarType::None;
}

}  // namespace kx
