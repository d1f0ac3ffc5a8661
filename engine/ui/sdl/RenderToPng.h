#pragma once

#include <string>

namespace engine::ui::sdl {

// Draws the current UI with the SDL2 software renderer into an offscreen picture of the given size (no
// window or display needed) and saves it as PNG. False with `error` when it cannot.
bool RenderToPng(const std::string& path, int width, int height, std::string* error);

}  // namespace engine::ui::sdl
