#pragma once

#include <cstdint>

#include "board/kinds/BoardPoint.h"
#include "board/kinds/CellLayoutKinds.h"

namespace kx {

// One move of a block in a step-down, replayed by the presentation.
struct FallPathSegment {
    std::int32_t Turn = 0;
    std::int32_t LastTurn = 0;
    BoardPoint From;
    BoardPoint To;
    FulldownDirType EnterSide = FulldownDirType::Top;
    FulldownDirType ExitSide = FulldownDirType::Top;
    bool Wait = false;
    std::int32_t WaitTurn = 0;
    bool ThroughPortal = false;
    PipeType Pipe = PipeType::None;

    bool IsWaitDone() const { return Wait && WaitTurn >= Turn; }
};

}  // namespace kx
