#include "engine/Time.h"

namespace engine {
namespace {
// Weight of the newest frame in the smoothed delta.
constexpr double kSmoothing = 0.2;
}  // namespace

void Time::SetTimeScale(float scale) {
    timeScale_ = scale < 0.0f ? 0.0f : scale;
}

void Time::BeginFrame(double unscaledDelta) {
    if (unscaledDelta < 0) {
        unscaledDelta = 0;
    }
    unscaledDelta_ = unscaledDelta;
    unscaledTime_ += unscaledDelta;
    delta_ = unscaledDelta * timeScale_;
    time_ += delta_;
    smoothDelta_ = frameCount_ == 0 ? delta_ : smoothDelta_ + (delta_ - smoothDelta_) * kSmoothing;
    ++frameCount_;
}

void Time::Reset() {
    time_ = 0;
    delta_ = 0;
    smoothDelta_ = 0;
    unscaledTime_ = 0;
    unscaledDelta_ = 0;
    timeScale_ = 1.0f;
    frameCount_ = 0;
}

}  // namespace engine
