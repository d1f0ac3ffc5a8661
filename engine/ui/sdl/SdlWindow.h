#pragma once

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {
class Engine;
}

namespace engine::ui::sdl {

class SdlEventPump;
class SdlUiRenderer;

// The game's window: an SDL2 window and renderer that draw the UI every frame, and the frame's input
// through its event pump (SdlEventPump), which also pauses the application while the window is away.
class SdlWindow {
public:
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;

    // None with `error` when SDL's video or the window cannot start. `software` picks SDL's software
    // renderer (also what the offscreen video driver offers).
    static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height, bool software,
                                           std::string* error);

    // Takes the engine's input and render phases.
    void Attach(Engine& engine);
    void PumpEvents();
    void Render();
    // Draws the current frame and saves it as PNG; false with `error` when it cannot.
    bool SaveScreenshot(const std::string& path, std::string* error);
    SDL_Renderer* GetRenderer() const { return renderer_; }

private:
    SdlWindow() = default;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlUiRenderer> ui_;
    std::unique_ptr<SdlEventPump> events_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine::ui::sdl
