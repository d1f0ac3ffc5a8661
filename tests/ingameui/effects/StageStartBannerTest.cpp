#include <gtest/gtest.h>

#include <vector>

#include "app/core/input/KXInputHelper.h"
#include "foundation/singleton/SingletonHelper.h"
#include "ingame/session/IngameSessionInfo.h"
#include "ingameui/effects/StageStartEffect.h"
#include "tests/ingameui/effects/EffectTestFixture.h"

namespace kx {
namespace {

using testing::EffectTestFixture;

// The banner of the effect templates: a 2 s clip that lets the icons go at 0.8 s.
class StageStartBannerTest : public EffectTestFixture {
protected:
    void SetUp() override {
        EffectTestFixture::SetUp();
        input = engine::Node::Create("InputHelper")->AddComponent<KXInputHelper>();
        SingletonHelper<KXInputHelper>::SetInstance(input);
        RoundMissionSet round;
        round.Missions.resize(3);
        for (std::size_t i = 0; i < 3; ++i) {
            round.Missions[i].Setup(
                5, VezidErereBlockType::VezidErereBlock0,
                static_cast<BlockType>(static_cast<int>(BlockType::Red) + static_cast<int>(i)),
                GimmickType::Normal, PropType::None);
        }
        session.Rounds.push_back(round);
    }
    void TearDown() override {
        SingletonHelper<KXInputHelper>::SetInstance(nullptr);
        EffectTestFixture::TearDown();
    }

    KXUIEffect_StageStartDirect* Start() {
        banner = manager.PlayStageStartDirect(session, targets, 0);
        return dynamic_cast<KXUIEffect_StageStartDirect*>(
            effectParent->GetChild(effectParent->GetChildCount() - 1)->GetComponent<KXUIEffect>());
    }

    KXInputHelper* input = nullptr;
    IngameSessionInfo session;
    std::vector<engine::Vec3> targets{{-100, 500, 0}, {0, 500, 0}, {100, 500, 0}};
    float banner = 0;
};

TEST_F(StageStartBannerTest, IconsLeaveWithTheClipsEventAndLandWhenTheBannerEnds) {
    KXUIEffect_StageStartDirect* effect = Start();
    ASSERT_NE(effect, nullptr);
    EXPECT_FLOAT_EQ(banner, 2.0f);
    EXPECT_EQ(sound.played, std::vector<IngameSoundType>{IngameSoundType::Common_StageStart});
    std::vector<KXStageStartDirectMissionMover*> movers;
    for (int i = 0; i < 3; ++i) {
        engine::Node* icon = effect->GetIconNode(i);
        ASSERT_NE(icon, nullptr);
        movers.push_back(icon->GetComponent<KXStageStartDirectMissionMover>());
        ASSERT_NE(movers.back(), nullptr);
        EXPECT_FALSE(movers.back()->IsEnabled());
    }
    // The event comes in frame 49 (0.8 s); the banner sends the icons off in its next step.
    Frames(49);
    EXPECT_FALSE(movers[0]->IsEnabled());
    Frames(1);
    for (auto* mover : movers) {
        EXPECT_TRUE(mover->IsEnabled());
    }
    // The movers fly the 1.2 s left of the clip; they land as the banner ends (at most a frame's travel
    // short, when the banner's step comes first in its last frame).
    std::vector<engine::Vec3> last(3);
    int frames = 50;
    while (UIEffectPool::IdleCount(EffectKind::StageStartDirectMatch) == 0 && frames < 300) {
        for (std::size_t i = 0; i < 3; ++i) {
            last[i] = movers[i]->GetTransform().GetPosition();
        }
        Frames();
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0, 2.0, 2.0 / 60.0);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(last[i].x, targets[i].x, 10.0f);
        EXPECT_NEAR(last[i].y, targets[i].y, 10.0f);
    }
}

TEST_F(StageStartBannerTest, BareIconsRightOfTheCentreBowTheOtherWay) {
    KXUIEffect_StageStartDirect* effect = Start();
    Frames(50);
    const CurvedFlight& left =
        effect->GetIconNode(0)->GetComponent<KXStageStartDirectMissionMover>()->GetFlight();
    const CurvedFlight& right =
        effect->GetIconNode(2)->GetComponent<KXStageStartDirectMissionMover>()->GetFlight();
    // Both fly upwards; the left icon bows to the left of its line, the right icon to the right.
    EXPECT_LT(left.control1.x, (left.start.x + left.end.x) * 0.5f);
    EXPECT_GT(right.control1.x, (right.start.x + right.end.x) * 0.5f);
}

TEST_F(StageStartBannerTest, TheBackgroundFollowsTheStagesDifficulty) {
    for (StageDifficulty difficulty : {StageDifficulty::Normal, StageDifficulty::Hard}) {
        session.Difficulty = difficulty;
        KXUIEffect_StageStartDirect* effect = Start();
        EXPECT_EQ(effect->m_NormalModeBG->IsActiveSelf(), difficulty == StageDifficulty::Normal);
        EXPECT_EQ(effect->m_HardModeBG->IsActiveSelf(), difficulty == StageDifficulty::Hard);
        KXUIEffect::DeactiveActiveListAll();
    }
}

TEST_F(StageStartBannerTest, TheBannerHoldsTheBackKeyUntilItEnds) {
    Start();
    EXPECT_EQ(input->Count(), 1);
    EXPECT_TRUE(input->Dispatch(InputEventKind::Escape));
    ASSERT_NE(FramesUntilIdle(EffectKind::StageStartDirectMatch), -1);
    EXPECT_EQ(input->Count(), 0);
}

}  // namespace
}  // namespace kx
