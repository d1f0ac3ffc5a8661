/*
 * Steps the engine by the fixed delta until a quit request, tested before each frame, or the
 * limit.
 */
#include "engine/HeadlessBackend.h"

#include "engine/Application.h"

namespace engine {

std::int64_t HeadlessBackend::Run(std::int64_t maxFrames) {
    std::int64_t frames = 0;
    while ((maxFrames < 0 || frames < maxFrames) && !Application::IsQuitRequested()) {
        engine_.RunFrame(delta_);
        ++frames;
    }
    return frames;
}

}  // namespace engine
