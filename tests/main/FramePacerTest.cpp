#include <gtest/gtest.h>

#include <chrono>

#include "main/FramePacer.h"

namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

constexpr FramePacer::Duration kPeriod = microseconds(16667);

// Runs frames that each take `work` on a made-up clock and returns when each frame started.
std::vector<FramePacer::Duration> FrameStarts(const std::vector<FramePacer::Duration>& work) {
    FramePacer pacer(kPeriod);
    FramePacer::Duration now = milliseconds(1000);
    pacer.Start(now);
    std::vector<FramePacer::Duration> starts;
    for (const FramePacer::Duration w : work) {
        starts.push_back(now);
        now += w;
        now += pacer.WaitAfterFrame(now);
    }
    starts.push_back(now);
    return starts;
}

TEST(FramePacerTest, CountsEachFramesWorkIntoItsPeriod) {
    for (const auto work : {milliseconds(0), milliseconds(1), milliseconds(10), milliseconds(16)}) {
        const auto starts = FrameStarts(std::vector<FramePacer::Duration>(60, work));
        for (std::size_t i = 1; i < starts.size(); ++i) {
            EXPECT_EQ(starts[i] - starts[i - 1], kPeriod) << "work " << work.count() << " frame " << i;
        }
    }
}

TEST(FramePacerTest, CatchesUpOnALateFrameButNotOnAStall) {
    // A 20 ms frame ends 3.3 ms past its period: the next one follows at once and the pace holds after it.
    auto starts = FrameStarts({milliseconds(1), microseconds(20000), milliseconds(1), milliseconds(1)});
    EXPECT_EQ(starts[1] - starts[0], kPeriod);
    EXPECT_EQ(starts[2] - starts[1], microseconds(20000));
    EXPECT_EQ(starts[3] - starts[0], 3 * kPeriod);
    EXPECT_EQ(starts[4] - starts[3], kPeriod);

    // A stall of a second: the count starts again, so no burst of frames without waits follows.
    starts = FrameStarts({milliseconds(1000), milliseconds(1), milliseconds(1)});
    EXPECT_EQ(starts[1] - starts[0], milliseconds(1000));
    EXPECT_EQ(starts[2] - starts[1], kPeriod);
    EXPECT_EQ(starts[3] - starts[2], kPeriod);
}

}  // namespace
