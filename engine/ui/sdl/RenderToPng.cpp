/*
 * Draws the UI once without a window, through a software renderer onto a surface in memory, and
 * saves the result as PNG. A failure before drawing frees what was made and returns false. The
 * screen size override is put back whether or not saving worked.
 */
#include "engine/ui/sdl/RenderToPng.h"

#include <SDL.h>

#include "engine/ui/UIRoot.h"
#include "engine/ui/sdl/Screenshot.h"
#include "engine/ui/sdl/SdlUiRenderer.h"

namespace engine::ui::sdl {

bool RenderToPng(const std::string& path, int width, int height, std::string* error) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!target) {
        *error = std::string("cannot make a picture: ") + SDL_GetError();
        return false;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    if (!renderer) {
        *error = std::string("cannot make a software renderer: ") + SDL_GetError();
        SDL_FreeSurface(target);
        return false;
    }
    // The picture borrows the screen size while it draws; a screen that was set stays afterwards.
    const int screenWidth = UIRoot::GetScreenWidthOverride();
    const int screenHeight = UIRoot::GetScreenHeightOverride();
    UIRoot::SetScreenSizeOverride(width, height);
    bool saved = false;
    {
        // The block ends the UI renderer while the SDL renderer it was given still exists, which
        // is destroyed further down.
        SdlUiRenderer ui(renderer);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        ui.Draw();
        SDL_RenderPresent(renderer);
        saved = SaveScreenshot(renderer, path, error);
    }
    UIRoot::SetScreenSizeOverride(screenWidth, screenHeight);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    return saved;
}

}  // namespace engine::ui::sdl
