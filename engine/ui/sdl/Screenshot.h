#pragma once

#include <string>

struct SDL_Renderer;

namespace engine::ui::sdl {

// Writes what the renderer's target holds to a PNG file; false with `error` when it cannot.
bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path, std::string* error);

}  // namespace engine::ui::sdl
