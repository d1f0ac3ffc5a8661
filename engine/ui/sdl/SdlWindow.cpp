/*
 * Opens an SDL window with its renderer and runs the game's input and drawing through it. Open
 * builds everything or fails with a message. Attach then adds the event pump and registers
 * PumpEvents and Render as engine hooks that capture this object, so the window must outlive their
 * use. Render and SaveScreenshot both clear to black, draw the UI and present.
 */
#include "engine/ui/sdl/SdlWindow.h"

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/sdl/Screenshot.h"
#include "engine/ui/sdl/SdlEventPump.h"
#include "engine/ui/sdl/SdlTextEvents.h"
#include "engine/ui/sdl/SdlUiRenderer.h"

namespace engine::ui::sdl {

// Members go in reverse order of dependence: the UI renderer holds textures made by renderer_, so
// it must be gone before SDL_DestroyRenderer. The null checks matter because Open also destroys
// half-built windows through here.
SdlWindow::~SdlWindow() {
    StopFollowingTextFieldFocus();
    events_.reset();
    ui_.reset();
    if (renderer_) {
        SDL_DestroyRenderer(renderer_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    UIRoot::SetScreenSizeOverride(0, 0);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height, bool software,
                                           std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        *error = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    // From here on an early return destroys this object, and its destructor frees what exists and
    // balances SDL_InitSubSystem.
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    window->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                       height, SDL_WINDOW_SHOWN);
    if (!window->window_) {
        *error = std::string("cannot open the window: ") + SDL_GetError();
        return nullptr;
    }
    window->renderer_ =
        SDL_CreateRenderer(window->window_, -1, software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
    // Without acceleration the software renderer is tried, so a final error describes that second
    // attempt.
    if (!window->renderer_ && !software) {
        window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!window->renderer_) {
        *error = std::string("cannot make a renderer: ") + SDL_GetError();
        return nullptr;
    }
    window->width_ = width;
    window->height_ = height;
    UIRoot::SetScreenSizeOverride(width, height);
    window->ui_ = std::make_unique<SdlUiRenderer>(window->renderer_);
    FollowTextFieldFocus();
    return window;
}

void SdlWindow::Attach(Engine& engine) {
    events_ = std::make_unique<SdlEventPump>(engine, width_, height_);
    engine.SetInputHook([this] { PumpEvents(); });
    engine.SetRenderHook([this] { Render(); });
}

void SdlWindow::PumpEvents() {
    // There is no pump until Attach has run.
    if (events_) {
        events_->Pump();
    }
}

void SdlWindow::Render() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    ui_->Draw();
    SDL_RenderPresent(renderer_);
}

bool SdlWindow::SaveScreenshot(const std::string& path, std::string* error) {
    // The back buffer is undefined after a present, so draw the frame again and read it before showing it.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    ui_->Draw();
    const bool saved = sdl::SaveScreenshot(renderer_, path, error);
    SDL_RenderPresent(renderer_);
    return saved;
}

}  // namespace engine::ui::sdl
