/*
 * Names the four visual states that UIButtonColor tints and UIButton pictures.
 */
#pragma once

namespace kx {

enum class ButtonState { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

}  // namespace kx
