/*
 * Checks which picture a UISpriteAnimation gives its sprite as frames pass: looping, stopping at
 * the end, under a stopped clock and after a reset.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/Time.h"
#include "engine/ui/UISpriteAnimation.h"

namespace engine::ui::testing {
namespace {

// Frames last a quarter second in the fixture, so 4 frames per second step one picture per frame.
class SpriteAnimationTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        UIPanel* panel = AddPanel("Panel", 0);
        sprite = AddSprite(panel->GetNode(), "Coin", 0, {});
        animation = sprite->GetNode().AddComponent<UISpriteAnimation>();
        animation->frames = {"coin_0", "coin_1", "coin_2"};
        animation->framesPerSecond = 4;
    }
    // The time scale is global, so a test that stops it must not leave it stopped for the next
    // one.
    void TearDown() override { Time::SetTimeScale(1); }

    // Notes the picture after each step, so the first entry is already one picture past the start.
    std::vector<std::string> Run(int frames) {
        std::vector<std::string> seen;
        for (int i = 0; i < frames; ++i) {
            Step();
            seen.push_back(sprite->spriteName);
        }
        return seen;
    }

    UISprite* sprite = nullptr;
    UISpriteAnimation* animation = nullptr;
};

TEST_F(SpriteAnimationTest, LoopsBackToTheFirstFrame) {
    EXPECT_EQ(Run(4), (std::vector<std::string>{"coin_1", "coin_2", "coin_0", "coin_1"}));
}

TEST_F(SpriteAnimationTest, WithoutLoopStopsOnTheLastFrame) {
    animation->loop = false;
    EXPECT_EQ(Run(4), (std::vector<std::string>{"coin_1", "coin_2", "coin_2", "coin_2"}));
    EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(SpriteAnimationTest, PausedGameTimeHoldsUnlessTimeScaleIsIgnored) {
    Time::SetTimeScale(0);
    EXPECT_EQ(Run(2), (std::vector<std::string>{"coin_0", "coin_0"}));
    animation->ignoreTimeScale = true;
    // The animation goes on with the next picture; the frames spent on hold are not caught up.
    EXPECT_EQ(Run(1), (std::vector<std::string>{"coin_1"}));
}

TEST_F(SpriteAnimationTest, ResetShowsTheFirstFrameAtOnce) {
    Run(2);
    animation->ResetToBeginning();
    // No step comes between the reset and this check, so the reset itself has to change the
    // sprite.
    EXPECT_EQ(sprite->spriteName, "coin_0");
    EXPECT_EQ(animation->GetFrameIndex(), 0);
}

}  // namespace
}  // namespace engine::ui::testing
