/*
 * Checks the life of a record in the direct queue: taken from the data pool, pending until its
 * delay has passed, running with a direct, then back in the pool. Tests queue records through the
 * fixture and advance time with Frame. The pending, running and idle counts show which stage a
 * record has reached.
 */
#include <gtest/gtest.h>

#include "tests/boardview/directs/DirectTestFixture.h"

namespace kx {
namespace {

using testing::DirectTestFixture;

class DirectQueueTest : public DirectTestFixture {};

TEST_F(DirectQueueTest, PreWarmHoldsOneDirectAndOneRecordPerPlayedKind) {
    EXPECT_EQ(queue.Directs().IdleCount(DirectKind::SwapSuccess), 1u);
    EXPECT_EQ(queue.DataPool().IdleCount(DirectKind::SwapSuccess), 1u);
    EXPECT_EQ(queue.DataPool().IdleCount(DirectKind::GimmickPowerPlantHit), 0u);
    // A kind that no direct plays has no pooled record, so TakeData gives null, and Enqueue
    // answers null with false.
    EXPECT_EQ(queue.TakeData(DirectKind::GimmickPowerPlantHit), nullptr);
    EXPECT_FALSE(queue.Enqueue(nullptr));
}

TEST_F(DirectQueueTest, ShorterDelayStartsFirst) {
    Queue<DirectSwapFailedData>(0.3f);
    Queue<DirectSwapFailedData>(0.1f);
    Frame(0.05);
    EXPECT_EQ(queue.PendingCount(), 2u);
    Frame(0.05);
    EXPECT_EQ(queue.PendingCount(), 1u);
    EXPECT_FLOAT_EQ(queue.GetMaxPendingDelay(), 0.3f);
    Frame(0.05, 3);
    EXPECT_EQ(queue.PendingCount(), 1u);
    Frame(0.05);
    EXPECT_EQ(queue.PendingCount(), 0u);
}

// Delays count scaled time, so ten frames at scale 0 add nothing towards the 0.1 s, while a zero
// delay is due at once.
TEST_F(DirectQueueTest, TimeScaleZeroStartsOnlyZeroDelays) {
    engine::Time::SetTimeScale(0.0f);
    Queue<DirectSwapFailedData>(0.1f);
    Queue<DirectSwapFailedData>(0.0f);
    Frame(1.0 / 60.0, 10);
    EXPECT_EQ(queue.PendingCount(), 1u);
    EXPECT_FLOAT_EQ(queue.GetMaxPendingDelay(), 0.1f);
}

TEST_F(DirectQueueTest, RefusedBeginEndsNextFrameAndPoolsBoth) {
    Queue<DirectSwapFailedData>().Set(41, 42);  // no actors for these blocks
    Frame();
    // A direct that refuses to begin still counts as running until the next tick, which ends it
    // and pools both direct and record.
    EXPECT_EQ(queue.RunningCount(), 1u);
    EXPECT_TRUE(queue.IsBusy());
    Frame();
    EXPECT_FALSE(queue.IsBusy());
    EXPECT_EQ(queue.DataPool().IdleCount(DirectKind::SwapFailed), 1u);
    EXPECT_EQ(queue.Directs().IdleCount(DirectKind::SwapFailed), 1u);
    EXPECT_TRUE(sound.played.empty());
}

// A record of the one kind that no direct plays.
struct UnplayedRecord final : DirectData {
    UnplayedRecord() : DirectData(DirectKind::GimmickPowerPlantHit) {}
};

TEST_F(DirectQueueTest, KindWithoutDirectIsDroppedWhenDue) {
    // The record is made by hand because the pool holds none of this kind. When due it leaves the
    // queue without being pooled.
    ASSERT_TRUE(queue.Enqueue(std::make_unique<UnplayedRecord>()));
    Frame();
    EXPECT_FALSE(queue.IsBusy());
    EXPECT_EQ(queue.PendingCount(), 0u);
    EXPECT_EQ(queue.DataPool().IdleCount(DirectKind::GimmickPowerPlantHit), 0u);
}

TEST_F(DirectQueueTest, SecondRecordOfAKindIsMadeAndBothArePooled) {
    Queue<DirectSwapFailedData>(1.0f);
    Queue<DirectSwapFailedData>(1.0f);
    // The first call takes the one pre-warmed record and the second has to make another, so none
    // is idle here. Flush ends both long before their 1 s delay, leaving two idle.
    EXPECT_EQ(queue.DataPool().IdleCount(DirectKind::SwapFailed), 0u);
    queue.Flush();
    EXPECT_FALSE(queue.IsBusy());
    EXPECT_EQ(queue.DataPool().IdleCount(DirectKind::SwapFailed), 2u);
}

TEST_F(DirectQueueTest, FlushEndsRunningDirects) {
    PlaceBlock(1, 2, 3);
    PlaceBlock(2, 3, 3);
    Queue<DirectSwapSuccessData>().Set(1, 2);
    Frame();
    ASSERT_EQ(queue.RunningCount(), 1u);
    queue.Flush();
    EXPECT_EQ(queue.RunningCount(), 0u);
    EXPECT_EQ(queue.DataPool().IdleCount(DirectKind::SwapSuccess), 1u);
    EXPECT_EQ(queue.Directs().IdleCount(DirectKind::SwapSuccess), 1u);
}

}  // namespace
}  // namespace kx
