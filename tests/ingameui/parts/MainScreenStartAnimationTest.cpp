/*
 * Drives the whole main screen, made from its generated template, through its show and hide
 * animations and its reward counter. SetUp creates and initializes the screen, then hands it a 4
 * by 4 board, a matching coordinate mapper and a session through Settings, which also resets the
 * animation. The tests read the height of the two moving groups, where 0 means in place.
 */
#include <gtest/gtest.h>

#include "board/BoardModel.h"
#include "boardview/coords/BoardCoordMapper.h"
#include "engine/Node.h"
#include "ingame/session/IngameSessionInfo.h"
#include "ingameui/main/KXUIIngameMain.h"
#include "tests/ingameui/parts/MainScreenPartsFixture.h"

namespace kx::testing {
namespace {

// The main screen's show and hide animation and its reward counter, on the generated template.
class MainScreenStartAnimationTest : public MainScreenPartsFixture {
protected:
    void SetUp() override {
        MainScreenPartsFixture::SetUp();
        screen = KXUIIngameMain::Create();
        ASSERT_NE(screen, nullptr);
        screen->Initialize({});
        board.Setup(4, 4, false);
        // The mapper takes its cell size from the screen, so the screen has to exist first.
        mapper.Setup(4, 4, screen->GetUICellSizeX(), screen->GetUICellSizeY());
        screen->Settings(nullptr, &mapper, &board, &session);
    }
    void TearDown() override {
        // The screen goes before the base TearDown releases the block pool and clears the
        // templates.
        screen->Release();
        MainScreenPartsFixture::TearDown();
    }
    float TopOffset() const {
        return screen->m_IngameStartAnimTransform[0]->GetTransform().GetLocalPosition().y;
    }
    float BottomOffset() const {
        return screen->m_IngameStartAnimTransform[1]->GetTransform().GetLocalPosition().y;
    }
    // Steps whole frames; the added 0.5 rounds to the nearest one, so 0.1 s is 6 frames even if
    // the product lands just below 6.
    void Seconds(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5f); ++frame) {
            backend.Step(1);
        }
    }

    KXUIIngameMain* screen = nullptr;
    BoardModel board;
    BoardCoordMapper mapper;
    IngameSessionInfo session;
};

TEST_F(MainScreenStartAnimationTest, TheShowAnimationBringsTheBarsInOverItsClipLength) {
    const float duration = screen->GetIngameShowAnimationDuration();
    EXPECT_GT(duration, 0);
    EXPECT_FLOAT_EQ(screen->GetIngameHideAnimationDuration(), duration);
    ASSERT_EQ(screen->m_IngameStartAnimTransform.size(), 2u);
    EXPECT_FALSE(screen->m_IngameStartAnimation->IsEnabled()) << "a reset stops and disables the animation";

    screen->PlayIngameShowAnimTransform();
    // No frame has run yet, so the call itself must move the groups to their starting places.
    EXPECT_GT(TopOffset(), 100) << "the top bar starts above the screen";
    EXPECT_LT(BottomOffset(), -100) << "the actor area starts below it";
    Seconds(duration / 2);
    EXPECT_GT(TopOffset(), 0);
    // One and a half clip lengths have now passed, so the groups must have stopped exactly at 0.
    Seconds(duration);
    EXPECT_FLOAT_EQ(TopOffset(), 0);
    EXPECT_FLOAT_EQ(BottomOffset(), 0);

    screen->PlayIngameHideAnimation();
    Seconds(duration + 0.1f);
    EXPECT_GT(TopOffset(), 100) << "the hide animation takes the bars away again";
    screen->Settings(nullptr, &mapper, &board, &session);
    EXPECT_FLOAT_EQ(TopOffset(), 0) << "the next stage's reset puts them back";
}

TEST_F(MainScreenStartAnimationTest, WithTheIgnoreDirectFlagTheShowAnimationDoesNotPlay) {
    screen->SetIgnoreDirect(true);
    screen->PlayIngameShowAnimTransform();
    EXPECT_FLOAT_EQ(TopOffset(), 0);
    EXPECT_FALSE(screen->m_IngameStartAnimation->IsEnabled());
}

TEST_F(MainScreenStartAnimationTest, RewardFlightsAimAtTheCounterIconWhichCountsThem) {
    const engine::Vec3 icon = screen->GetRewardUIIconWorldPos();
    // The position is valid while the counter is still hidden, so a flight can be aimed before it
    // shows.
    EXPECT_EQ(icon, screen->m_UIRewardInfo->m_Icon->GetTransform().GetPosition());
    EXPECT_GT(icon.y, 400) << "the counter sits in the top bar, not at the origin";
    EXPECT_FALSE(screen->m_UIRewardInfo->GetNode().IsActiveSelf());

    screen->SettingForRewardUI();
    EXPECT_TRUE(screen->m_UIRewardInfo->GetNode().IsActiveSelf());
    EXPECT_EQ(screen->m_MissionIconGroup->GetActiveMissionIconObjectCount(), 0);
    screen->AddRewardMaterial(30);
    // Additions pile up, 30 + 12 = 42, and the shown value follows without a frame step.
    screen->AddRewardMaterial(12);
    EXPECT_EQ(screen->GetRewardMaterial(), 42);
    EXPECT_EQ(screen->m_UIRewardInfo->GetShownValue(), 42);
    // This replaces the total instead of adding to it: 7, not 49.
    screen->SetRewardNoDirect(7);
    EXPECT_EQ(screen->m_UIRewardInfo->GetReward(), 7);
}

}  // namespace
}  // namespace kx::testing
