/*
 * Checks wall-clock arithmetic, date texts, unit conversions and scaled game time. The wall-clock
 * tests pin the current instant through a fake clock, always on 7 March 2021, and move its UTC
 * offset when local time matters. Game time comes from the separate static engine::Time, which its
 * test resets before and after use.
 */
#include "foundation/time/TimeHelper.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/FakeClock.h"
#include "engine/Time.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/text/ITranslationTable.h"

namespace kx {
namespace {

using engine::FakeClock;
using std::chrono::hours;
using std::chrono::seconds;

// Local time equals UTC here unless a test moves the zone.
class TimeHelperWallClockTest : public ::testing::Test {
protected:
    void At(int hour, int minute, int second, int millisecond = 0) {
        clock.SetUtcNow(FakeClock::Utc(2021, 3, 7, hour, minute, second, millisecond));
    }
    FakeClock clock;
};

TEST_F(TimeHelperWallClockTest, MillisecondsUntilTimeOfDay) {
    At(8, 0, 0);
    EXPECT_EQ(TimeHelper::GetMillisecondsUntilTimeOfDay(9, 0, 0), 3'600'000);
    // Exactly on the target time the answer is a full day, not zero; 30 s later it is 86,400 - 30
    // = 86,370 s.
    At(9, 0, 0);
    EXPECT_EQ(TimeHelper::GetMillisecondsUntilTimeOfDay(9, 0, 0), 86'400'000);
    At(9, 0, 30);
    EXPECT_EQ(TimeHelper::GetMillisecondsUntilTimeOfDay(9, 0, 0), 86'370'000);
    EXPECT_EQ(TimeHelper::GetSecondsUntilTimeOfDay(9, 0, 0), 86'370);
    At(10, 0, 0, 400);
    // Hour 91 is 19:00 three days on; the sub-second part of now does not count.
    EXPECT_EQ(TimeHelper::GetMillisecondsUntilTimeOfDay(91, 0, 0), (3 * 24 + 9) * 3'600'000LL);
}

TEST_F(TimeHelperWallClockTest, NightHours) {
    At(3, 0, 0);
    EXPECT_FALSE(TimeHelper::IsOutsideNightHours(0));
    // 07:00:00 itself still belongs to the night; one second later does not.
    At(7, 0, 0);
    EXPECT_FALSE(TimeHelper::IsOutsideNightHours(0));
    At(7, 0, 1);
    EXPECT_TRUE(TimeHelper::IsOutsideNightHours(0));
    At(23, 30, 0);
    EXPECT_TRUE(TimeHelper::IsOutsideNightHours(0));
    At(22, 0, 0);
    // The argument is a shift in milliseconds added to now: 22:00 plus 10 h is 08:00, outside the
    // night, while plus 8 h is 06:00, inside it.
    EXPECT_TRUE(TimeHelper::IsOutsideNightHours(10 * 3'600'000LL));
    EXPECT_FALSE(TimeHelper::IsOutsideNightHours(8 * 3'600'000LL));
}

TEST_F(TimeHelperWallClockTest, EpochsAndRounding) {
    At(12, 0, 0, 700);
    const int64_t unixNoon = 1615118400;  // 2021-03-07 12:00:00 UTC
    // The 700 ms round the Unix seconds up, while the milliseconds keep them exactly.
    EXPECT_EQ(TimeHelper::GetUnixTimeSeconds(), unixNoon + 1);
    EXPECT_EQ(TimeHelper::GetUnixTimeMilliseconds(), unixNoon * 1000 + 700);
    // Here the fraction is cut, not rounded, and the count starts 62,135,596,800 s before the Unix
    // epoch.
    EXPECT_EQ(TimeHelper::GetUtcNowSeconds(), unixNoon + 62'135'596'800);
    clock.SetUtcOffset(hours{9});
    EXPECT_EQ(TimeHelper::GetUtcOffsetSeconds(), 9 * 3600);
    EXPECT_EQ(TimeHelper::GetLocalNowSeconds(), TimeHelper::GetUtcNowSeconds() + 9 * 3600);
    At(12, 0, 0, 500);
    // 1615118400 is even, so a tie at .500 stays there instead of going up to the odd second.
    EXPECT_EQ(TimeHelper::GetUnixTimeSeconds(), unixNoon);  // halves go to even
}

TEST_F(TimeHelperWallClockTest, TimeOfDayUsesLocalTime) {
    At(23, 0, 0);
    clock.SetUtcOffset(hours{2});  // 01:00 local on the next day
    // Counted in UTC, 23:00 to 09:00 would be 10 h; 8 h shows that the offset is applied first.
    EXPECT_EQ(TimeHelper::GetMillisecondsUntilTimeOfDay(9, 0, 0), 8 * 3'600'000LL);
}

class SuffixTable : public ITranslationTable, public ITranslationSource {
public:
    std::optional<std::string> GetText(uint32_t id) const override {
        switch (id) {
            case 634882:
                return "Y";
            case 635138:
                return "M";
            case 635394:
                return "D";
            default:
                // An id other than the three above would put this placeholder into the date text
                // and fail the comparison.
                return "[EmptyString]";
        }
    }
    const ITranslationTable* GetStringTable() const override { return this; }
};

TEST_F(TimeHelperWallClockTest, LocalDateText) {
    SuffixTable table;
    SingletonHelper<ITranslationSource>::SetInstance(&table);
    At(10, 0, 0);
    EXPECT_EQ(TimeHelper::GetLocalDateText(), "2021Y 3M 7D");
    // Clears the pointer before the local table goes out of scope. Without a source the suffixes
    // vanish, but the unpadded numbers and the spaces stay.
    SingletonHelper<ITranslationSource>::ClearInstance();
    EXPECT_EQ(TimeHelper::GetLocalDateText(), "2021 3 7");
}

TEST_F(TimeHelperWallClockTest, DebugText) {
    EXPECT_EQ(TimeHelper::FormatSecondsDebug(1615118405), "2021-03-07  12:00:05  TotalSec : 1615118405");
}

TEST(TimeHelperConversionsTest, PlainMultiplication) {
    EXPECT_EQ(TimeHelper::HoursToSeconds(2), 7200);
    EXPECT_EQ(TimeHelper::SecondsToMilliseconds(3), 3000);
    // One tick is 100 ns, so a second holds ten million of them.
    EXPECT_EQ(TimeHelper::SecondsToTicks(1), 10'000'000);
}

TEST(TimeHelperGameTimeTest, FollowsTheEngineClock) {
    engine::Time::Reset();
    TimeHelper::SetTimeScale(0.5f);
    // The argument is the real time passed since the last frame: 2 s at scale 0.5 advance game
    // time by 1 s, while the realtime counter takes the full 2 s.
    engine::Time::BeginFrame(2.0);
    EXPECT_FLOAT_EQ(TimeHelper::GetTime(), 1.0f);
    EXPECT_FLOAT_EQ(TimeHelper::GetDeltaTime(), 1.0f);
    EXPECT_FLOAT_EQ(TimeHelper::GetRealtimeSinceStartup(), 2.0f);
    EXPECT_EQ(TimeHelper::GetFrameCount(), 1);
    engine::Time::BeginFrame(88.0);  // 90 s: 1 minute 30 s
    EXPECT_EQ(TimeHelper::GetRealtimeMinutes(), 1);
    // Real time adds up as 2 + 88 + 29.5 = 119.5 s; cutting the fraction before dividing would
    // give 1 minute.
    engine::Time::BeginFrame(29.5);  // 119.5 s rounds to 120 (even): 2 minutes
    EXPECT_EQ(TimeHelper::GetRealtimeMinutes(), 2);
    engine::Time::Reset();
}

}  // namespace
}  // namespace kx
