#include <gtest/gtest.h>

#include "tests/boardview/directs/DirectTestFixture.h"

namespace kx {
namespace {

using testing::DirectTestFixture;

class NoticeDirectTest : public DirectTestFixture {};

TEST_F(NoticeDirectTest, GameWinEndsOnceItsFrameTimesReachTheDelay) {
    Queue<DirectGameWinData>();
    Frame();
    EXPECT_EQ(directEffects.gameWinCount, 1);
    // Its first step comes one frame after it began; 24 steps of 1/60 s make 0.4 s.
    int frames = 1;
    while (queue.IsBusy() && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_GE(frames, 25);
    EXPECT_LE(frames, 26);  // float sums of 1/60 may fall just short of 0.4 at the 24th step
}

TEST_F(NoticeDirectTest, PlaySoundPlaysAtBeginAndEndsNextTick) {
    Queue<DirectPlaySoundData>().Set(static_cast<std::int32_t>(IngameSoundType::Common_SwapSuccess));
    Frame();
    EXPECT_EQ(sound.played, std::vector<IngameSoundType>{IngameSoundType::Common_SwapSuccess});
    EXPECT_TRUE(queue.IsBusy());
    Frame();
    EXPECT_FALSE(queue.IsBusy());
}

TEST_F(NoticeDirectTest, UseSkillEndsNextTickWithoutFeedback) {
    Queue<DirectUseSkillData>();
    Frame(1.0 / 60.0, 2);
    EXPECT_FALSE(queue.IsBusy());
    EXPECT_TRUE(sound.played.empty());
}

}  // namespace
}  // namespace kx
