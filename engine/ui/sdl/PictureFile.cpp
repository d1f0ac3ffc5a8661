#include "engine/ui/sdl/PictureFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <system_error>

namespace engine::ui::sdl {

bool WritePicture(const std::filesystem::path& file, int width, int height,
                  const std::function<void(SDL_Surface&)>& paint, std::string* error) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        *error = "cannot make the picture of " + file.string() + ": " + SDL_GetError();
        return false;
    }
    SDL_FillRect(surface, nullptr, 0);
    paint(*surface);
    const bool saved = IMG_SavePNG(surface, file.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) {
        *error = "cannot write " + file.string() + ": " + IMG_GetError();
    }
    return saved;
}

}  // namespace engine::ui::sdl
