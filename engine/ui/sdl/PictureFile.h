#pragma once

#include <filesystem>
#include <functional>
#include <string>

struct SDL_Surface;

namespace engine::ui::sdl {

// Paints a clear width x height RGBA picture with `paint` and writes it as PNG to `file`, making its folder
// first; false with `error` naming the picture or the file when it cannot.
bool WritePicture(const std::filesystem::path& file, int width, int height,
                  const std::function<void(SDL_Surface&)>& paint, std::string* error);

}  // namespace engine::ui::sdl
