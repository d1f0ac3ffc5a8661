#pragma once

#include <string>

namespace engine {
class Engine;
}

// Ends a run: shuts the engine down and saves the stored settings whether or not the run itself
// succeeded (a failed screenshot must not lose the settings), then answers the exit status: 0, or 1
// with one line on standard error naming the first failure.
int FinishRun(engine::Engine& engine, bool ran, const std::string& runError);
