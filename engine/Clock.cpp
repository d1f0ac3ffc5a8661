/*
 * Keeps the process-wide clock as one pointer that Current and SetCurrent share through Installed;
 * null stands for the system clock, which is built on the first Current call.
 */
#include "engine/Clock.h"

#include <ctime>

namespace engine {
namespace {

const Clock*& Installed() {
    static const Clock* clock = nullptr;
    return clock;
}

}  // namespace

const Clock& Clock::Current() {
    static const SystemClock systemClock;
    const Clock* clock = Installed();
    return clock ? *clock : systemClock;
}

void Clock::SetCurrent(const Clock* clock) {
    Installed() = clock;
}

Clock::UtcTime SystemClock::UtcNow() const {
    return std::chrono::system_clock::now();
}

std::chrono::seconds SystemClock::UtcOffset() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff counts seconds east of UTC, so a zone two hours ahead gives 7200.
    return std::chrono::seconds(local.tm_gmtoff);
}

Clock::Monotonic SystemClock::MonotonicNow() const {
    return std::chrono::steady_clock::now().time_since_epoch();
}

}  // namespace engine
