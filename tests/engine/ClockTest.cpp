/*
 * Checks that a FakeClock replaces the current clock for as long as it lives, that advancing it
 * moves both of its times, and that the real clock's offset is plausible.
 */
#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "engine/FakeClock.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(FakeClockTest, IsTheCurrentClockWhileItLives) {
    const Clock* before = &Clock::Current();
    {
        FakeClock fake(FakeClock::Utc(2021, 3, 7, 12, 0, 0), 9h);
        EXPECT_EQ(&Clock::Current(), &fake);
        EXPECT_EQ(Clock::Current().UtcOffset(), 9h);
        EXPECT_EQ(Clock::Current().UtcNow(), FakeClock::Utc(2021, 3, 7, 12, 0, 0));
    }
    EXPECT_EQ(&Clock::Current(), before);
}

TEST(FakeClockTest, AdvanceMovesWallAndMonotonicTime) {
    // Starts half a second before the new year, so 700 ms must carry through every field: 59.500 s
    // + 0.700 s gives 00:00:00.200 on 1 January 2022.
    FakeClock fake(FakeClock::Utc(2021, 12, 31, 23, 59, 59, 500));
    auto monotonic = fake.MonotonicNow();
    fake.Advance(700ms);
    EXPECT_EQ(fake.UtcNow(), FakeClock::Utc(2022, 1, 1, 0, 0, 0, 200));
    EXPECT_EQ(fake.MonotonicNow() - monotonic, 700ms);
}

TEST(SystemClockTest, OffsetIsWithinADay) {
    SystemClock clock;
    EXPECT_LE(std::chrono::abs(clock.UtcOffset()), 24h);
}

}  // namespace
}  // namespace engine
