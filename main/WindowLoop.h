#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Engine;
}

// Runs frames in an SDL window until the window closes, the game quits, `stop` is set or `frames` frames
// ran. False with `error` when no window can be opened.
bool RunWindowLoop(engine::Engine& engine, std::optional<std::int64_t> frames, const volatile int& stop,
                   std::string& error);
