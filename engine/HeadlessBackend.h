#pragma once

#include <cstdint>

#include "engine/Engine.h"

namespace engine {

// Runs frames with a fixed, chosen delta and draws nothing, so tests and replays are exact.
class HeadlessBackend {
public:
    explicit HeadlessBackend(Engine& engine, double delta = 1.0 / 60.0) : engine_(engine), delta_(delta) {}

    // Inline: a headless run steps frame by frame.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine_.RunFrame(delta_);
        }
    }
    // Runs until the application asks to quit or `maxFrames` frames have run (a negative limit: no limit).
    // Returns the frames run.
    std::int64_t Run(std::int64_t maxFrames);

private:
    Engine& engine_;
    double delta_;
};

}  // namespace engine
