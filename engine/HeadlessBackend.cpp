#include "engine/HeadlessBackend.h"

#include "engine/Application.h"
#include "engine/Engine.h"

namespace engine {

void HeadlessBackend::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine_.RunFrame(delta_);
    }
}

std::int64_t HeadlessBackend::Run(std::int64_t maxFrames) {
    std::int64_t frames = 0;
    while ((maxFrames < 0 || frames < maxFrames) && !Application::IsQuitRequested()) {
        engine_.RunFrame(delta_);
        ++frames;
    }
    return frames;
}

}  // namespace engine
