#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class Engine;
}

struct WindowLoopSettings {
    // Frames to run; none: until the window closes or the game quits.
    std::optional<std::int64_t> frames;
    // Where to save the last frame as PNG; empty: no picture.
    std::string screenshotPath;
    // Asked after every frame; true ends the loop (the boot met bad input).
    std::function<bool()> shouldStop;
};

// Runs frames in an SDL window that draws the UI until the window closes, the game quits, `stop` is set
// or the frames ran. False with `error` when no window can be opened or the picture cannot be saved.
bool RunWindowLoop(engine::Engine& engine, const WindowLoopSettings& settings, const volatile int& stop,
                   std::string& error);
