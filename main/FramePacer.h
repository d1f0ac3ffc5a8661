#pragma once

#include <chrono>

// Starts frames a fixed period apart (the target frame rate): the wait after a frame is what is left of its
// period once the frame's own work is counted, so a frame that took 10 ms waits about 6.7 ms at 60 frames a
// second. A frame that ran late is followed at once; one that ran more than a whole period late starts the
// count again from now, so that a stall is not followed by a burst of frames.
class FramePacer {
public:
    using Duration = std::chrono::steady_clock::duration;

    explicit FramePacer(Duration period) : period_(period) {}

    // The first frame starts at `now`.
    void Start(Duration now) { nextStart_ = now; }
    // A zero period paces nothing.
    void SetPeriod(Duration period) { period_ = period; }
    bool IsPaced() const { return period_ > Duration::zero(); }
    // Called when a frame's work is done at `now`: how long to wait before the next frame starts.
    Duration WaitAfterFrame(Duration now);

private:
    Duration period_;
    Duration nextStart_{};
};
