#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/singleton/SingletonHelper.h"
#include "foundation/time/TimeHelper.h"
#include "ingame/controller/IngameLogicController.h"
#include "ingame/states/IngameStateFinishTimeDirect.h"
#include "ingameui/effects/KXUIEffect.h"
#include "ingameui/main/KXUIIngameMain.h"
#include "ingameui/parts/KXUIActorObject.h"
#include "ingameui/parts/KXUIItemObject.h"
#include "popups/core/framework/KXPopupObject.h"
#include "tables/records/ContentsRecords.h"
#include "tests/app/stage/StageSceneFixture.h"
#include "tests/ingame/support/ItemTableFixture.h"

namespace kx::testing {
namespace {

// Swapping (1,0) with (1,1) lines up three reds.
const std::vector<std::string> kOneMoveToRed = {"RGRP", "PRGY", "GYPS", "YSGP"};

// The stage scene wired as the composition wires it, with the screen's block-select info, selected-block
// highlight and finish-time skip button driven by the real input and finish-time states.
class StageBlockSelectAndSkipTest : public StageSceneFixture {
protected:
    static constexpr std::uint32_t kHammer = 9101;
    static constexpr std::uint32_t kHammerSkill = 9601;

    // An item whose skill waits for one target block, brought into the stage twice.
    void BringHammer() {
        items.AddSkill(kHammerSkill, SkillEffectType::BlockDestroyOnce, SkillApplyType::BlockTouchAll);
        items.AddConsumeItem(kHammer, kHammerSkill);
        SingletonHelper<KXItemCategory>::Instance()->GetItemByUID(kHammer)->Name = "Hammer";
        params.PlayerData.StartItems = {{kHammer, 2}};
    }
    KXUIIngameMain& MainScreen() { return *scene->MainScreen(); }
    KXUIItemObject* HammerIcon() {
        KXUIActorObject* panel = MainScreen().GetUIActorObject();
        return panel != nullptr ? panel->FindItemIcon(kHammer) : nullptr;
    }
    bool SessionInBlockSelect() { return scene->Controller()->Session().IsBlockSelectMode; }
    const IngameStateFinishTimeDirect& FinishTime() {
        return *dynamic_cast<IngameStateFinishTimeDirect*>(
            scene->Controller()->Machine()->GetState(IngameState::FinishTimeDirect));
    }

    test::ItemTableFixture items;
};

// A cleared stage that credits 40 reward material.
class StageFinishTimeSkipTest : public StageBlockSelectAndSkipTest {
protected:
    void SetUp() override {
        StageBlockSelectAndSkipTest::SetUp();
        // Whatever the player's best building, as the fallback of the list.
        contents.IngameClearBuildingRewardList = {40, 40};
        contents.IngameFailedRewardMaterial = 40;
        SingletonHelper<KXContentsCommonCategory>::SetInstance(&contents);
    }
    void TearDown() override {
        StageBlockSelectAndSkipTest::TearDown();
        SingletonHelper<KXContentsCommonCategory>::SetInstance(nullptr);
    }

    KXContentsCommonCategory contents;
};

TEST_F(StageBlockSelectAndSkipTest, AnItemTapEntersBlockSelectModeAndItsCancelButtonLeavesIt) {
    UseStage(3201, kOneMoveToRed, 99);
    BringHammer();
    EnterWired();
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    KXUIBlockSelectInfo& info = *MainScreen().m_BlockSelectInfo;
    KXUIItemObject* icon = HammerIcon();
    ASSERT_NE(icon, nullptr);
    const engine::Vec3 iconAt = icon->GetNode().GetTransform().GetPosition();
    EXPECT_FALSE(info.GetNode().IsActiveSelf());

    // Twice: leaving the mode must leave the screen ready for the next item use.
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE("use " + std::to_string(use));
        Tap(&icon->GetNode());
        ASSERT_TRUE(SessionInBlockSelect());
        EXPECT_TRUE(MainScreen().IsBlockSelectMode());
        EXPECT_TRUE(info.GetNode().IsActiveInHierarchy());
        EXPECT_TRUE(info.m_BlockSelectPanel->IsActiveSelf());
        EXPECT_EQ(info.m_ItemNameLabel->GetText(), "Hammer");
        EXPECT_TRUE(info.m_ItemCancelBtn->IsActiveSelf());
        EXPECT_FALSE(info.m_SkillCancelBtn->IsActiveSelf());
        EXPECT_EQ(info.m_ItemCancelBtn->GetTransform().GetPosition(), iconAt);
        EXPECT_FALSE(icon->GetNode().IsActiveInHierarchy()) << "the item icons step aside";

        Tap(info.m_ItemCancelBtn.Get());
        EXPECT_FALSE(SessionInBlockSelect());
        EXPECT_FALSE(MainScreen().IsBlockSelectMode());
        EXPECT_FALSE(info.GetNode().IsActiveSelf());
        EXPECT_TRUE(icon->GetNode().IsActiveInHierarchy());
        EXPECT_EQ(State(), IngameState::InputIdle);
    }
    EXPECT_EQ(scene->Controller()->CommandQueue().GetLoggedCount(), 0) << "nothing was used";
}

TEST_F(StageBlockSelectAndSkipTest, ATappedBlockIsHighlightedAtItsCellAndTheHighlightHidesOnTheSecondTap) {
    UseStage(3202, kOneMoveToRed, 99);
    EnterWired();
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    KXUIIngameFocusBlock& focus = *MainScreen().m_FocusBlock;
    EXPECT_FALSE(focus.GetNode().IsActiveSelf());
    engine::Vec3 cell = CellCentre(2, 3);
    cell.z = 0;

    camera->ProcessTouch(1, engine::ui::UICamera::TouchPhase::Began, Screen(cell));
    camera->ProcessTouch(1, engine::ui::UICamera::TouchPhase::Ended, Screen(cell));
    Run(1);
    EXPECT_TRUE(focus.GetNode().IsActiveInHierarchy());
    EXPECT_EQ(focus.m_PositionTransform->GetTransform().GetPosition(), cell);

    camera->ProcessTouch(1, engine::ui::UICamera::TouchPhase::Began, Screen(cell));
    camera->ProcessTouch(1, engine::ui::UICamera::TouchPhase::Ended, Screen(cell));
    Run(1);
    EXPECT_FALSE(focus.GetNode().IsActiveSelf());
}

TEST_F(StageBlockSelectAndSkipTest, AFailedDragSwapDropsTheTappedBlocksHighlight) {
    UseStage(3203, kOneMoveToRed, 99);
    EnterWired();
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    KXUIIngameFocusBlock& focus = *MainScreen().m_FocusBlock;
    const engine::Vec3 cell = CellCentre(2, 3);
    camera->ProcessTouch(1, engine::ui::UICamera::TouchPhase::Began, Screen(cell));
    camera->ProcessTouch(1, engine::ui::UICamera::TouchPhase::Ended, Screen(cell));
    Run(1);
    ASSERT_TRUE(focus.GetNode().IsActiveInHierarchy());

    // Red and purple of the first column trade places and come back: nothing lines up.
    Drag(0, 0, 0, 1);
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    EXPECT_EQ(scene->Controller()->CommandQueue().GetLoggedCount(), 0);
    EXPECT_FALSE(focus.GetNode().IsActiveSelf()) << "the swap attempt ends the tap selection";
}

TEST_F(StageFinishTimeSkipTest, AfterAClearTheSkipButtonShowsOnlyAfterItsDelayAndATapEndsTheFinishTime) {
    // A long opening wait keeps the finish time going past the skip button's delay.
    settings.m_DelayFinishTimeDirectTime = 8;
    ASSERT_FLOAT_EQ(settings.m_DelayFinishTimeShowSkipTime, 3);
    UseStage(3203, kOneMoveToRed, 3);
    EnterWired();
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    Drag(1, 0, 1, 1);
    // The delay counts from the phase's set-up step.
    ASSERT_TRUE(RunUntil([this] {
        return State() == IngameState::FinishTimeDirect && FinishTime().GetStep() != FinishTimeStep::Setting;
    }));
    KXUIIngameSkipBtn& skip = *MainScreen().m_FinishTimeSkipBtn;
    EXPECT_FALSE(skip.GetNode().IsActiveSelf());
    const float setUp = TimeHelper::GetTime();
    ASSERT_TRUE(RunUntil([&] { return skip.GetNode().IsActiveInHierarchy(); }));
    const float shownAfter = TimeHelper::GetTime() - setUp;
    EXPECT_GE(shownAfter, 3.0f - 1.0f / 60);
    EXPECT_LT(shownAfter, 3.0f + 2.0f / 60);
    ASSERT_EQ(State(), IngameState::FinishTimeDirect);
    // The button says what it does as soon as it shows: its box fades in with its caption, never blank,
    // and both are there within half a second.
    const auto* box = skip.m_Button->GetNode().GetComponent<engine::ui::UIWidget>();
    ASSERT_NE(box, nullptr);
    for (int frame = 0; frame < 30; ++frame) {
        EXPECT_LE(box->GetAlpha(), skip.m_Label->GetAlpha() + 0.01f)
            << "a blank box " << frame << " frames in";
        Run(1);
    }
    EXPECT_FLOAT_EQ(skip.m_Label->GetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(box->GetAlpha(), 1.0f);
    EXPECT_FALSE(skip.m_Label->GetText().empty());
    ASSERT_EQ(State(), IngameState::FinishTimeDirect);

    Tap(&skip.m_Button->GetNode());
    EXPECT_FALSE(skip.GetNode().IsActiveSelf()) << "the skip hides its button";
    EXPECT_EQ(KXUIEffect::GetActiveListCount(), 0u) << "no effect plays on after the skip";
    ASSERT_TRUE(RunUntil([this] { return State() == IngameState::ResultGame; }));
    const IngameSessionInfo& session = scene->Controller()->Session();
    const KXUIIngameRewardInfo& reward = *MainScreen().m_UIRewardInfo;
    EXPECT_EQ(session.RewardMaterial, 40);
    EXPECT_EQ(reward.GetReward(), session.RewardMaterial);
    EXPECT_FALSE(reward.m_CurrGradePointLabelAnim->IsPlaying()) << "the final value, without count-up";
    EXPECT_EQ(reward.m_CurrGradePointLabelAnim->m_Label->GetText(), "40");
    EXPECT_EQ(KXUIEffect::GetActiveListCount(), 0u);
}

// The level result waits for the flights of the last move and of the finish time, which land within a few
// seconds without the player's skip.
TEST_F(StageFinishTimeSkipTest, WithoutTheSkipTheRewardFlightsLandAndTheLevelResultShows) {
    UseStage(3204, kOneMoveToRed, 3);
    EnterWired();
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    Drag(1, 0, 1, 1);
    const IngameSessionInfo& session = scene->Controller()->Session();
    bool flew = false;
    ASSERT_TRUE(RunUntil([&] {
        flew = flew || session.FlyingDirectCount > 0;
        return Shown(PopupKind::LevelResult) != nullptr;
    })) << "state "
        << static_cast<int>(State()) << ", flights in the air " << session.FlyingDirectCount;
    EXPECT_TRUE(flew);
    EXPECT_EQ(MainScreen().m_UIRewardInfo->GetReward(), session.RewardMaterial)
        << "every flight has landed on the counter";
}

}  // namespace
}  // namespace kx::testing
