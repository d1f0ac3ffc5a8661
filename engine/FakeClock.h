#pragma once

#include "engine/Clock.h"

namespace engine {

// A clock that stands still until told to move, with a settable time zone offset. Installs itself as
// the current clock for its lifetime, so a test only declares one.
class FakeClock final : public Clock {
public:
    explicit FakeClock(UtcTime utcNow = UtcTime{}, std::chrono::seconds utcOffset = std::chrono::seconds{0});
    ~FakeClock() override;
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    UtcTime UtcNow() const override { return utcNow_; }
    std::chrono::seconds UtcOffset() const override { return utcOffset_; }
    Monotonic MonotonicNow() const override { return monotonic_; }

    void SetUtcNow(UtcTime now) { utcNow_ = now; }
    void SetUtcOffset(std::chrono::seconds offset) { utcOffset_ = offset; }
    // Moves both the wall clock and the monotonic count forward.
    void Advance(std::chrono::nanoseconds by);

    // A UTC instant from a calendar date and time of day, for readable tests.
    static UtcTime Utc(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0,
                       int millisecond = 0);

private:
    UtcTime utcNow_;
    std::chrono::seconds utcOffset_;
    Monotonic monotonic_{};
};

}  // namespace engine
