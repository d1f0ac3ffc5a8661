/*
 * Lists the kinds of block action; the state classes pass their value to the BlockActionState
 * constructor.
 */
#pragma once

#include <cstdint>

namespace kx {

enum class BlockActionStateType : int32_t {
    None = 0,
    Idle = 1,
    SwapSuccess = 2,
    SwapFailed = 3,
    MovingwalkMove = 4,
    FullStepDown = 5,
    DebugFullStepDown = 6,
    Shuffle = 7,
    PossibleSwap = 8,
    MakeSpecialBlock = 9,
    GimmickHit = 10,
    GimmickChangeValue = 11,
};

}  // namespace kx
