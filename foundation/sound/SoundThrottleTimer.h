#pragma once

#include <cstdint>

namespace kx {

// How long one sound id stays locked after it started, on game time.
class SoundThrottleTimer {
public:
    SoundThrottleTimer(uint32_t uid, float duration);

    void Tick();
    bool IsFinished() const { return finished_; }

private:
    float startTime_;
    float duration_;
    bool finished_ = false;
};

}  // namespace kx
