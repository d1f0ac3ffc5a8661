#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine::ui::sdl {
class SdlUiRenderer;
}

namespace kx::testing {

// A screen the SDL2 software renderer draws the UI into every time it is asked, as the window does each
// frame: one renderer for its whole life, so a sprite it has to replace is logged once. It draws at half
// the screen's resolution, which is all that finding a missing picture needs, at a quarter of the cost.
class OffscreenScreen {
public:
    OffscreenScreen(int width, int height);
    ~OffscreenScreen();
    OffscreenScreen(const OffscreenScreen&) = delete;

    void Draw();

private:
    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<engine::ui::sdl::SdlUiRenderer> ui_;
};

}  // namespace kx::testing
