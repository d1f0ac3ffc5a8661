/*
 * Advances a schedule of frame starts, so slight lateness does not add up.
 */
#include "main/FramePacer.h"

FramePacer::Duration FramePacer::WaitAfterFrame(Duration now) {
    nextStart_ += period_;
    if (now - nextStart_ > period_) {
        nextStart_ = now;
    }
    return nextStart_ > now ? nextStart_ - now : Duration::zero();
}
