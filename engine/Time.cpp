/*
 * Resets the frame clock and changes its scale, keeping the scale at zero or above.
 */
#include "engine/Time.h"

namespace engine {
void Time::SetTimeScale(float scale) {
    timeScale_ = scale < 0.0f ? 0.0f : scale;
}

void Time::Reset() {
    time_ = 0;
    delta_ = 0;
    smoothDelta_ = 0;
    unscaledTime_ = 0;
    unscaledDelta_ = 0;
    timeScale_ = 1.0f;
    // With the count at 0, the next `BeginFrame` seeds the smoothed delta instead of averaging it.
    frameCount_ = 0;
}

}  // namespace engine
