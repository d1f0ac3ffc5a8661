/*
 * Checks the four animation components: counting numbers, typed text, delayed sprite frames and
 * tween playback. The fixtures wire a label or sprite to the component, the test starts playback,
 * and Step then moves time on by 0.1 s a frame, so expected results follow from rate times frames.
 * Finish callbacks are counted or timed, to show that they come once, at the right frame, or not
 * at all when playback is refused or cut short.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "tests/uikit/UikitFixture.h"
#include "uikit/anim/KXAutoPlayTween.h"
#include "uikit/anim/KXUIStringAnimation.h"
#include "uikit/anim/KXValueAnimation.h"
#include "uikit/anim/UISpriteDelayAnimation.h"

namespace kx {
namespace {

class ValueAnimationTest : public testing::UikitFixture {
protected:
    void SetUp() override {
        UikitFixture::SetUp();
        engine::Node* node = NewNode("Value");
        label = node->AddComponent<engine::ui::UILabel>();
        animation = node->AddComponent<KXValueAnimation>();
        animation->m_Label = label;
    }
    engine::ui::UILabel* label = nullptr;
    KXValueAnimation* animation = nullptr;
};

TEST_F(ValueAnimationTest, CountsDownWithoutPassingTheTarget) {
    int finished = 0;
    animation->SetFunc([&] { ++finished; });
    animation->PlayAnimation(100, 50);
    // Playing does not show the start value at once; until the first step the label reads 0.
    EXPECT_EQ(label->GetText(), "0");
    std::vector<std::string> shown;
    for (int i = 0; i < 12; ++i) {
        Step();
        shown.push_back(label->GetText());
        // Checked in every frame, since a count that steps past 50 and then snaps back would still
        // end on the right text. The numbers stay below 1000, so stoi meets no group separator.
        EXPECT_GE(std::stoi(label->GetText()), 50);
    }
    EXPECT_EQ(shown.back(), "50");
    // Frames go on after the target is reached, so a callback repeated in each of them would raise
    // this count.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(ValueAnimationTest, FormatsByValueType) {
    struct Case {
        ValueType type;
        int64_t value;
        std::string text;
    };
    for (const Case& c : {Case{ValueType::Normal, 1234567, "1,234,567"},
                          Case{ValueType::Plus, 1500, "+1,500"}, Case{ValueType::Percentage, 25, "+25%"}}) {
        animation->m_ValueType = c.type;
        animation->Set(c.value);
        EXPECT_EQ(label->GetText(), c.text);
    }
    // The value type is still Percentage from the last case. Clear keeps it, and zero also takes
    // the plus sign.
    animation->Clear();
    EXPECT_EQ(label->GetText(), "+0%");
}

class StringAnimationTest : public testing::UikitFixture {
protected:
    void SetUp() override {
        UikitFixture::SetUp();
        engine::Node* node = NewNode("Typed");
        label = node->AddComponent<engine::ui::UILabel>();
        label->SetOverflow(engine::ui::UILabel::Overflow::ResizeFreely);
        typer = node->AddComponent<KXUIStringAnimation>();
        typer->m_Label = label;
        typer->SetEventHandler([this] { ++finished; });
    }
    engine::ui::UILabel* label = nullptr;
    KXUIStringAnimation* typer = nullptr;
    int finished = 0;
};

TEST_F(StringAnimationTest, ALineFeedCostsAStep) {
    // At this speed a 0.1 s step allows 100 characters, far more than the text has. The first step
    // still stops behind the line feed, so the break and not the speed ends it.
    typer->m_charsPerSecond = 1000;
    ASSERT_TRUE(typer->PlayAnimationText("ab\ncd"));
    EXPECT_EQ(label->GetText(), "");
    Step();
    EXPECT_EQ(label->GetText(), "ab\n");
    EXPECT_EQ(finished, 0);
    Step();
    EXPECT_EQ(label->GetText(), "ab\ncd");
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(typer->IsPlayingAnimation());
}

TEST_F(StringAnimationTest, SpeedModeOneLeavesTheLastCharacterToTime) {
    // One character for each 0.1 s step.
    typer->m_charsPerSecond = 10;
    ASSERT_TRUE(typer->PlayAnimationText("abcdefghij"));
    Step();
    EXPECT_EQ(label->GetText(), "a");
    // From the next step the mode shows everything except the last character, which keeps its
    // normal time. Ten characters at 10 per second end at 1 s: this is step 1, the jump is step 2,
    // seven more change nothing, and step 10 shows the last one.
    EXPECT_TRUE(typer->SetSpeedMode(1));
    Step();
    EXPECT_EQ(label->GetText(), "abcdefghi");
    Step(7);
    EXPECT_EQ(label->GetText(), "abcdefghi");
    Step();
    EXPECT_EQ(label->GetText(), "abcdefghij");
    EXPECT_EQ(finished, 1);
}

TEST_F(StringAnimationTest, EmptyTextAndIdleSpeedModeAreRefused) {
    EXPECT_FALSE(typer->PlayAnimationText(""));
    // The refused text left nothing playing, so there is no animation to speed up.
    EXPECT_FALSE(typer->SetSpeedMode(1));
}

TEST_F(StringAnimationTest, ForcedTextShowsAllWithoutTheFinishAction) {
    typer->PlayAnimationText("hello");
    typer->ForceAssignSetText();
    EXPECT_EQ(label->GetText(), "hello");
    // Gives a finish action that was merely postponed the time to appear.
    Step(3);
    EXPECT_EQ(finished, 0);
}

TEST_F(StringAnimationTest, MultiByteCharactersAreNeverSplit) {
    typer->m_charsPerSecond = 10;
    // Two characters of three bytes each in UTF-8. One step reveals one character, so the label
    // must hold three bytes; counting bytes would cut it after the first.
    typer->PlayAnimationText("\xEA\xB0\x80\xEB\x82\x98");
    Step();
    EXPECT_EQ(label->GetText(), "\xEA\xB0\x80");
}

class SpriteDelayAnimationTest : public testing::UikitFixture {
protected:
    void SetUp() override {
        UikitFixture::SetUp();
        auto atlas = std::make_shared<engine::ui::UIAtlas>();
        // Out of order and with one name that lacks the prefix, so the frame count of 3 and fx_01
        // coming first check both the filter and the sorting.
        for (const char* name : {"fx_02", "fx_01", "fx_03", "other"}) {
            atlas->AddSprite({name, 0, 0, 10, 10});
        }
        engine::Node* node = NewNode("Anim");
        // Kept inactive until atlas, prefix and rate are set, so the component does not wake with
        // an empty picture list.
        node->SetActive(false);
        sprite = node->AddComponent<engine::ui::UISprite>();
        sprite->atlas = atlas;
        animation = node->AddComponent<UISpriteDelayAnimation>();
        animation->mPrefix = "fx_";
        animation->mFPS = 4;
        node->SetActive(true);
    }
    engine::ui::UISprite* sprite = nullptr;
    UISpriteDelayAnimation* animation = nullptr;
};

TEST_F(SpriteDelayAnimationTest, DelayHidesTheSpriteForThatManyPasses) {
    animation->SetRemainDelay(2);
    std::vector<std::string> names;
    // 0.1 s frames at 4 frames per second: one picture every 2.5 frames.
    for (int i = 0; i < 30; ++i) {
        Step();
        names.push_back(sprite->spriteName);
    }
    EXPECT_EQ(animation->GetFrames(), 3);
    // Six hidden pictures of 0.25 s take 1.5 s, or fifteen steps, so index 14 is the earliest at
    // which fx_01 can appear.
    const auto firstShown = std::find(names.begin(), names.end(), "fx_01");
    ASSERT_NE(firstShown, names.end());
    // Two hidden passes of three frames each come before the first shown picture.
    EXPECT_GE(firstShown - names.begin(), 14);
    // A hidden picture is recorded as an empty sprite name; no other picture may slip in before
    // the first shown one.
    EXPECT_TRUE(std::all_of(names.begin(), firstShown, [](const std::string& n) { return n.empty(); }));
    EXPECT_NE(std::find(names.begin(), names.end(), "fx_03"), names.end());
}

class AutoPlayTweenTest : public testing::UikitFixture {};

TEST_F(AutoPlayTweenTest, ReverseWithoutTweenersReturnsFalseAndNeverFinishes) {
    engine::Node* node = NewNode("Popup");
    auto* player = node->AddComponent<KXAutoPlayTween>();
    player->m_TweenTargetObject = node;
    bool finished = false;
    // With nothing to play, the callback is dropped and the return value is the one sign of it. A
    // caller that waits for the callback must check the result.
    EXPECT_FALSE(player->PlayReverse([&] { finished = true; }));
    Step(5);
    EXPECT_FALSE(finished);
}

TEST_F(AutoPlayTweenTest, ReverseFinishesAfterTheLongestTween) {
    engine::Node* node = NewNode("Popup");
    node->AddComponent<engine::ui::UIWidget>();
    auto* alpha = node->AddComponent<engine::ui::TweenAlpha>();
    alpha->duration = 0.2f;
    auto* scale = node->AddComponent<engine::ui::TweenScale>();
    scale->duration = 0.5f;
    auto* player = node->AddComponent<KXAutoPlayTween>();
    player->m_TweenTargetObject = node;
    ASSERT_TRUE(player->PlayForward());
    // 0.8 s is enough for the longer tween of 0.5 s, so the reverse starts from fully played
    // tweens.
    Step(8);
    EXPECT_FALSE(player->IsPlaying());
    int finishedAtFrame = -1;
    int frame = 0;
    // Captures frame by reference, so it stores the loop's value at the moment it fires.
    ASSERT_TRUE(player->PlayReverse([&] { finishedAtFrame = frame; }));
    EXPECT_TRUE(player->IsPlaying());
    for (frame = 1; frame <= 8 && finishedAtFrame < 0; ++frame) {
        Step();
    }
    EXPECT_FLOAT_EQ(player->GetLongestDuration(), 0.5f);
    // 0.5 s at 0.1 s a frame. Following the shorter tween would give 2.
    EXPECT_EQ(finishedAtFrame, 5);
    EXPECT_FLOAT_EQ(alpha->GetTweenFactor(), 0);
}

}  // namespace
}  // namespace kx
