/*
 * Installs itself on construction and moves only by explicit calls: Advance moves both counts
 * together, while SetUtcNow leaves the monotonic one alone.
 */
#include "engine/FakeClock.h"

namespace engine {

FakeClock::FakeClock(UtcTime utcNow, std::chrono::seconds utcOffset)
    : utcNow_(utcNow), utcOffset_(utcOffset) {
    Clock::SetCurrent(this);
}

FakeClock::~FakeClock() {
    // If another clock was installed later, it stays.
    if (&Clock::Current() == this) {
        Clock::SetCurrent(nullptr);
    }
}

void FakeClock::Advance(std::chrono::nanoseconds by) {
    utcNow_ += std::chrono::duration_cast<UtcTime::duration>(by);
    monotonic_ += std::chrono::duration_cast<Monotonic>(by);
}

Clock::UtcTime FakeClock::Utc(int year, unsigned month, unsigned day, int hour, int minute, int second,
                              int millisecond) {
    using namespace std::chrono;
    // The time of day is added to midnight as durations, so hour 25 gives 01:00 on the next day.
    sys_days date = year_month_day{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
    return time_point_cast<UtcTime::duration>(date + hours{hour} + minutes{minute} + seconds{second} +
                                              milliseconds{millisecond});
}

}  // namespace engine
