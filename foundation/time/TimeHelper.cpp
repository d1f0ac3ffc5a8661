/*
 * Reads the engine's clocks and turns the wall clock into whole seconds counted from 0001-01-01,
 * from which countdowns, the night check and the date texts are worked out. UTC and local time
 * take the same path, except that the local one adds the UTC offset first. Day arithmetic relies
 * on that count starting at midnight, so multiples of 86,400 are midnights. Nothing is cached
 * here, so two calls can fall on different sides of a second or of midnight.
 */
#include "foundation/time/TimeHelper.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/Clock.h"
#include "engine/Time.h"
#include "foundation/text/TextLookup.h"

namespace kx {
namespace {

using namespace std::chrono;

// Seconds from 0001-01-01 to 1970-01-01, both at midnight.
constexpr int64_t kEpochOffsetSeconds = 62'135'596'800;
constexpr int64_t kSecondsPerDay = 86'400;

constexpr uint32_t kYearSuffixText = 634882;
constexpr uint32_t kMonthSuffixText = 635138;
constexpr uint32_t kDaySuffixText = 635394;

// A tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The test on floor also holds
// below zero, where -2.5 has floor -3 and gives -2.
double RoundHalfToEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5) {
        return floor + 1.0;
    }
    if (fraction < 0.5) {
        return floor;
    }
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

// Built-in division truncates toward zero, which would put moments before the epoch on the wrong
// day. -1 / 86,400 is 0 there, but -1 here. The divisor must not be 0.
int64_t FloorDiv(int64_t value, int64_t divisor) {
    const int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

// UTC now as a duration since 1970, at the clock's full precision.
nanoseconds UnixNow() {
    return duration_cast<nanoseconds>(engine::Clock::Current().UtcNow().time_since_epoch());
}

int64_t UtcOffsetSeconds() {
    return engine::Clock::Current().UtcOffset().count();
}

// Seconds since 0001-01-01 truncated like tick division (toward zero).
int64_t SecondsSinceYearOne(nanoseconds sinceUnixEpoch) {
    return duration_cast<seconds>(sinceUnixEpoch).count() + kEpochOffsetSeconds;
}

struct CivilTime {
    int year;
    unsigned month;
    unsigned day;
    int64_t secondOfDay;
};

// Shifts back to 1970, the origin of sys_days, and splits into day and rest. One second before
// 1970 gives day -1, so 1969-12-31 with secondOfDay 86,399; the floor keeps secondOfDay within 0
// to 86,399. No offset is applied, so the caller adds it for local time.
CivilTime ToCivil(int64_t secondsSinceYearOne) {
    const int64_t unixSeconds = secondsSinceYearOne - kEpochOffsetSeconds;
    const int64_t days = FloorDiv(unixSeconds, kSecondsPerDay);
    const year_month_day date{sys_days{std::chrono::days{days}}};
    return {static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
            static_cast<unsigned>(date.day()), unixSeconds - days * kSecondsPerDay};
}

}  // namespace

float TimeHelper::GetTime() {
    return engine::Time::GetTime();
}
float TimeHelper::GetDeltaTime() {
    return engine::Time::GetDeltaTime();
}
float TimeHelper::GetSmoothDeltaTime() {
    return engine::Time::GetSmoothDeltaTime();
}
float TimeHelper::GetTimeScale() {
    return engine::Time::GetTimeScale();
}
void TimeHelper::SetTimeScale(float scale) {
    engine::Time::SetTimeScale(scale);
}
int TimeHelper::GetFrameCount() {
    return static_cast<int>(engine::Time::GetFrameCount());
}
float TimeHelper::GetRealtimeSinceStartup() {
    return engine::Time::GetRealtimeSinceStartup();
}

// Rounding comes before the division, so 59.5 seconds round to 60 and already count as one minute,
// while 59.4 give 0.
int64_t TimeHelper::GetRealtimeMinutes() {
    return static_cast<int64_t>(RoundHalfToEven(GetRealtimeSinceStartup())) / 60;
}

int64_t TimeHelper::GetLocalNowSeconds() {
    return SecondsSinceYearOne(UnixNow() + seconds{UtcOffsetSeconds()});
}

int64_t TimeHelper::GetUtcNowSeconds() {
    return SecondsSinceYearOne(UnixNow());
}

int64_t TimeHelper::GetUtcOffsetSeconds() {
    return UtcOffsetSeconds();
}

int64_t TimeHelper::GetUnixTimeMilliseconds() {
    const auto ticks = duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(UnixNow()).count();
    const double milliseconds = static_cast<double>(ticks) * 0.0001;
    return static_cast<int64_t>(RoundHalfToEven(milliseconds));
}

// Rounds to the nearest second where GetUtcNowSeconds truncates, so in the second half of a second
// this value is one ahead of that clock, even after allowing for the different epochs.
int64_t TimeHelper::GetUnixTimeSeconds() {
    const auto ticks = duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(UnixNow()).count();
    const double secondsNow = static_cast<double>(ticks) / 10'000'000.0;
    return static_cast<int64_t>(RoundHalfToEven(secondsNow));
}

int64_t TimeHelper::GetMillisecondsUntilTimeOfDay(int hour, int minute, int second) {
    const int64_t now = GetLocalNowSeconds();
    const int64_t midnight = FloorDiv(now, kSecondsPerDay) * kSecondsPerDay;
    int64_t target = midnight + int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
    // An hour of 19 asked at 20:00:00 lies an hour back, so it moves to tomorrow and gives
    // 82,800,000. Equality moves on too, so the answer is then a full day and not 0.
    if (now >= target) {
        target += kSecondsPerDay;
    }
    return (target - now) * 1000;
}

int64_t TimeHelper::GetSecondsUntilTimeOfDay(int hour, int minute, int second) {
    return GetMillisecondsUntilTimeOfDay(hour, minute, second) / 1000;
}

bool TimeHelper::IsOutsideNightHours(int64_t delayMilliseconds) {
    // Only the whole seconds of the clock time decide; the sub-second part stays on both sides.
    const int64_t moment = GetLocalNowSeconds() * 1000 + delayMilliseconds;
    const int64_t wholeSeconds = FloorDiv(moment, 1000);
    const int64_t secondOfDay = wholeSeconds - FloorDiv(wholeSeconds, kSecondsPerDay) * kSecondsPerDay;
    // The comparison is strict: 07:00:00 itself (25,200) is still night, 07:00:01 is not. At 23:30
    // a delay of 28,800,000 lands on 07:30 the next day, second 27,000, and gives true.
    return secondOfDay > 7 * 3600;
}

std::string TimeHelper::GetLocalDateText() {
    // Read once, so year, month and day belong to the same moment even around midnight.
    const CivilTime now = ToCivil(GetLocalNowSeconds());
    // While no tables are loaded GetText gives none, and the date then shows bare numbers.
    const auto text = [](uint32_t id) { return TextLookup::GetText(id).value_or(""); };
    return std::to_string(now.year) + text(kYearSuffixText) + " " + std::to_string(now.month) +
           text(kMonthSuffixText) + " " + std::to_string(now.day) + text(kDaySuffixText);
}

// Takes UTC seconds since 1970 and prints them as local time, but TotalSec repeats the argument
// unshifted. With an offset of 3,600, 0 prints 01:00:00 on 1970-01-01 and TotalSec 0.
std::string TimeHelper::FormatSecondsDebug(int64_t unixSeconds) {
    const CivilTime local = ToCivil(unixSeconds + kEpochOffsetSeconds + UtcOffsetSeconds());
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%04d-%02u-%02u  %02lld:%02lld:%02lld", local.year, local.month,
                  local.day, static_cast<long long>(local.secondOfDay / 3600),
                  static_cast<long long>(local.secondOfDay / 60 % 60),
                  static_cast<long long>(local.secondOfDay % 60));
    return std::string(buffer) + "  TotalSec : " + std::to_string(unixSeconds);
}

}  // namespace kx
