/*
 * Owns a half-size SDL surface with a software renderer and draws the UI onto it on each call.
 */
#include "tests/app/support/OffscreenScreen.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/ui/sdl/SdlUiRenderer.h"

namespace kx::testing {

OffscreenScreen::OffscreenScreen(int width, int height) {
    target_ = SDL_CreateRGBSurfaceWithFormat(0, width / 2, height / 2, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = target_ != nullptr ? SDL_CreateSoftwareRenderer(target_) : nullptr;
    // The failure is recorded and ui_ stays empty, which turns Draw into a no-op.
    if (renderer_ == nullptr) {
        ADD_FAILURE() << "no software renderer: " << SDL_GetError();
        return;
    }
    // The UI keeps drawing in full-size coordinates: 720 x 1280 is scaled onto 360 x 640 pixels.
    SDL_RenderSetLogicalSize(renderer_, width, height);
    ui_ = std::make_unique<engine::ui::sdl::SdlUiRenderer>(renderer_);
}

OffscreenScreen::~OffscreenScreen() {
    // Released from user to used: UI renderer, SDL renderer, surface.
    ui_.reset();
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
    SDL_FreeSurface(target_);
}

void OffscreenScreen::Draw() {
    if (!ui_) {
        return;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    ui_->Draw();
    SDL_RenderPresent(renderer_);
}

}  // namespace kx::testing
