#pragma once

#include <cstdint>

namespace kx {

// The kind of an input action, in the order of the input handler's operations.
enum class SelectMode : std::int32_t {
    SwapBlock = 0,
    SrcSelectSwapBlock = 1,
    SelectBlock = 2,
    SelectItem = 3,
    CancelSelectBlockMode = 4,
};

}  // namespace kx
