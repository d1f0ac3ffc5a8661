#pragma once

#include <cstdint>

namespace kx {

// Animation state of a block; the values are stored in templates.
enum class BlockAnimationType : int32_t {
    None = 0,
    PossibleSwap = 1,
    MakeSpecialBlock = 2,
    Emotion = 3,
    Damage = 4,
    Execute = 5,
    MoveShort = 6,
    MoveLong = 7,
    Hit01 = 8,
    Hit02 = 9,
    Hit03 = 10,
    HitIdle01 = 11,
    HitIdle02 = 12,
    HitIdle03 = 13,
    Show = 14,
    Hide = 15,
    MaxCount = 16,
};

}  // namespace kx
