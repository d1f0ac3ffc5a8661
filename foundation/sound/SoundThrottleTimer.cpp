/*
 * Measures a lock against game time; the finished state changes only in Tick and never reverts.
 */
#include "foundation/sound/SoundThrottleTimer.h"

#include "foundation/time/TimeHelper.h"

namespace kx {

SoundThrottleTimer::SoundThrottleTimer(uint32_t /*uid*/, float duration)
    : startTime_(TimeHelper::GetTime()), duration_(duration) {}

void SoundThrottleTimer::Tick() {
    if (!finished_ && TimeHelper::GetTime() >= startTime_ + duration_) {
        finished_ = true;
    }
}

}  // namespace kx
