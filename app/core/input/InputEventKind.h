#pragma once

#include <cstdint>

namespace kx {

enum class InputEventKind : int32_t {
    // The device's back key (Escape on desktops).
    Escape = 0,
};

}  // namespace kx
