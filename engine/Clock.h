#pragma once

#include <chrono>

namespace engine {

// The one door to wall-clock and monotonic time. Code asks `Clock::Current()`; the program runs on the
// system clock and tests install a `FakeClock`. Nothing else reads the system clock.
class Clock {
public:
    using UtcTime = std::chrono::system_clock::time_point;
    using Monotonic = std::chrono::steady_clock::duration;

    virtual ~Clock() = default;

    // Now, in UTC.
    virtual UtcTime UtcNow() const = 0;
    // The local time zone's offset from UTC at this moment (local minus UTC), daylight saving included.
    virtual std::chrono::seconds UtcOffset() const = 0;
    // A steady count for measuring frame durations; only differences mean anything.
    virtual Monotonic MonotonicNow() const = 0;

    // The installed clock; the system clock unless one was installed.
    static const Clock& Current();
    // Installs `clock` (not owned; it must outlive its use) or, with none, the system clock again.
    static void SetCurrent(const Clock* clock);
};

// The device's real clock and time zone.
class SystemClock final : public Clock {
public:
    UtcTime UtcNow() const override;
    std::chrono::seconds UtcOffset() const override;
    Monotonic MonotonicNow() const override;
};

}  // namespace engine
