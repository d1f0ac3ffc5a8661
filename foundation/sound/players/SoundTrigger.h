#pragma once

#include <cstdint>

namespace kx {

// When a UI sound plays.
enum class SoundTrigger : int32_t {
    OnClick = 0,
    OnMouseOver = 1,
    OnMouseOut = 2,
    OnPress = 3,
    OnRelease = 4,
    Custom = 5,
    WhenEnabled = 6,
    WhenDisabled = 7,
};

}  // namespace kx
