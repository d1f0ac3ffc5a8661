/*
 * Reads the renderer's target back into a surface in main memory and encodes that as PNG; the step
 * that fails puts SDL's or SDL_image's message in `error`.
 */
#include "engine/ui/sdl/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine::ui::sdl {

bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path, std::string* error) {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) {
        *error = std::string("cannot read the renderer size: ") + SDL_GetError();
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        *error = std::string("cannot make a surface: ") + SDL_GetError();
        return false;
    }
    // From here on the surface has to be freed, so a failed read or write only clears `saved` and
    // runs on to the single exit.
    bool saved =
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0;
    if (!saved) {
        *error = std::string("cannot read the pixels: ") + SDL_GetError();
    } else if (IMG_SavePNG(surface, path.c_str()) != 0) {
        *error = "cannot write \"" + path + "\": " + IMG_GetError();
        saved = false;
    }
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine::ui::sdl
