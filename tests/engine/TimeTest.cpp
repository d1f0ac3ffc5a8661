/*
 * Feeds frame lengths to the static Time clock and checks the scaled and unscaled figures it
 * builds from them. The clock is shared by the whole process, so it is reset before and after each
 * test.
 */
#include "engine/Time.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class TimeTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }
};

TEST_F(TimeTest, ScaledTimeFollowsTheScaleAndUnscaledTimeDoesNot) {
    Time::BeginFrame(0.5);
    Time::SetTimeScale(2.0f);
    Time::BeginFrame(0.5);
    // The first frame adds 0.5 at scale 1 and the second 0.5 at scale 2, which makes 1.5. The new
    // scale does not touch time already counted.
    EXPECT_FLOAT_EQ(Time::GetTime(), 1.5f);
    EXPECT_FLOAT_EQ(Time::GetDeltaTime(), 1.0f);
    EXPECT_FLOAT_EQ(Time::GetUnscaledTime(), 1.0f);
    EXPECT_FLOAT_EQ(Time::GetUnscaledDeltaTime(), 0.5f);
    EXPECT_EQ(Time::GetFrameCount(), 2);
}

TEST_F(TimeTest, TimeScaleZeroFreezesScaledTime) {
    Time::BeginFrame(0.25);
    Time::SetTimeScale(0.0f);
    Time::BeginFrame(0.25);
    Time::BeginFrame(0.25);
    // Just the frame before the freeze counts here, while real time adds up three frames to 0.75.
    EXPECT_FLOAT_EQ(Time::GetTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::GetDeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::GetRealtimeSinceStartup(), 0.75f);
    EXPECT_EQ(Time::GetFrameCount(), 3);
}

TEST_F(TimeTest, NegativeScaleAndDeltaCountAsZero) {
    Time::SetTimeScale(-1.0f);
    EXPECT_EQ(Time::GetTimeScale(), 0.0f);
    Time::SetTimeScale(1.0f);
    Time::BeginFrame(-3.0);
    EXPECT_EQ(Time::GetTime(), 0.0f);
    EXPECT_EQ(Time::GetUnscaledTime(), 0.0f);
}

TEST_F(TimeTest, SmoothedDeltaStartsAtTheFirstDeltaAndMovesTowardsNewOnes) {
    Time::BeginFrame(0.1);
    // The first delta is taken as it is; smoothing up from zero would give less.
    EXPECT_FLOAT_EQ(Time::GetSmoothDeltaTime(), 0.1f);
    Time::BeginFrame(0.6);
    // Only the bounds are checked, so the smoothing weight may change without breaking the test.
    EXPECT_GT(Time::GetSmoothDeltaTime(), 0.1f);
    EXPECT_LT(Time::GetSmoothDeltaTime(), 0.6f);
}

TEST_F(TimeTest, ResetStartsAgainFromNothing) {
    Time::SetTimeScale(0.5f);
    Time::BeginFrame(1.0);
    Time::Reset();
    EXPECT_EQ(Time::GetTime(), 0.0f);
    EXPECT_EQ(Time::GetFrameCount(), 0);
    EXPECT_EQ(Time::GetTimeScale(), 1.0f);
}

}  // namespace
}  // namespace engine
