#pragma once

#include <cstdint>

#include "ingame/input/SelectMode.h"

namespace kx {

// A touch or tap waiting for the frame's dispatch; arguments a mode does not use are 0.
struct IngameInputAction {
    SelectMode Mode = SelectMode::SwapBlock;
    std::uint32_t Arg1 = 0;
    std::uint32_t Arg2 = 0;
    std::uint32_t Arg3 = 0;

    static IngameInputAction Create(SelectMode mode, std::uint32_t arg1, std::uint32_t arg2,
                                    std::uint32_t arg3) {
        return IngameInputAction{mode, arg1, arg2, arg3};
    }
};

}  // namespace kx
