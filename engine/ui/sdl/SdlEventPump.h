#pragma once

namespace engine {
class Engine;
}

union SDL_Event;

namespace engine::ui::sdl {

// The frame's input from SDL's event queue: touches and the mouse go to the main UI camera, Escape and
// Android's back key become the back key, closing the window asks the application to quit, and leaving
// the window (minimised, hidden, focus lost, or the system's app-background events) pauses the
// application until it is back in front: every component hears OnApplicationPause once each way.
class SdlEventPump {
public:
    // Starts SDL's event queue for as long as the pump lives. `width` and `height` are the screen in
    // pixels, which touch positions (0 to 1) are scaled to.
    SdlEventPump(Engine& engine, int width, int height);
    ~SdlEventPump();
    SdlEventPump(const SdlEventPump&) = delete;

    void Pump();
    bool IsApplicationPaused() const { return paused_; }

private:
    void Handle(const SDL_Event& event);
    void TrackWindow(const SDL_Event& event);

    Engine& engine_;
    int width_;
    int height_;
    bool minimised_ = false;
    bool hidden_ = false;
    bool unfocused_ = false;
    bool background_ = false;
    bool paused_ = false;
};

}  // namespace engine::ui::sdl
