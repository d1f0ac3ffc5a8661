#pragma once

#include <cstdint>
#include <string>

namespace kx {

// The one door to the clocks. Game time is the engine's scaled frame time (frozen at time scale 0);
// wall-clock values are read afresh on every call. Stored wall-clock times are whole seconds since
// 0001-01-01 00:00:00, local time unless the name says UTC.
class TimeHelper {
public:
    static float GetTime();
    static float GetDeltaTime();
    static float GetSmoothDeltaTime();
    static float GetTimeScale();
    static void SetTimeScale(float scale);
    static int GetFrameCount();
    static float GetRealtimeSinceStartup();
    // Unscaled seconds rounded to whole seconds (halves to even), in whole minutes.
    static int64_t GetRealtimeMinutes();

    static int64_t HoursToSeconds(int64_t hours) { return hours * 3600; }
    static int64_t SecondsToMilliseconds(int64_t seconds) { return seconds * 1000; }
    static int64_t SecondsToTicks(int64_t seconds) { return seconds * 10'000'000; }

    static int64_t GetLocalNowSeconds();
    static int64_t GetUtcNowSeconds();
    static int64_t GetUtcOffsetSeconds();
    static int64_t GetUnixTimeMilliseconds();
    static int64_t GetUnixTimeSeconds();

    // Until the next local moment showing that time of day; a time equal to now counts as tomorrow.
    // Values past a day's range roll over (hour 91 is 19:00 three days on).
    static int64_t GetMillisecondsUntilTimeOfDay(int hour, int minute, int second);
    static int64_t GetSecondsUntilTimeOfDay(int hour, int minute, int second);
    // Whether local now plus the delay lies after 07:00:00 of its own day.
    static bool IsOutsideNightHours(int64_t delayMilliseconds);

    // The local date with the localised year, month and day suffixes.
    static std::string GetLocalDateText();
    static std::string FormatSecondsDebug(int64_t unixSeconds);
};

}  // namespace kx
