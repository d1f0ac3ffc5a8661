#pragma once

#include <cstdint>

namespace engine {

class Engine;

// Runs frames with a fixed, chosen delta and draws nothing, so tests and replays are exact.
class HeadlessBackend {
public:
    explicit HeadlessBackend(Engine& engine, double delta = 1.0 / 60.0) : engine_(engine), delta_(delta) {}

    void Step(int frames = 1);
    // Runs until the application asks to quit or `maxFrames` frames have run (a negative limit: no limit).
    // Returns the frames run.
    std::int64_t Run(std::int64_t maxFrames);

private:
    Engine& engine_;
    double delta_;
};

}  // namespace engine
