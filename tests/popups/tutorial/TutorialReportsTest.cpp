/*
 * Checks how actions and conditions reported by the field and the stage move a tutorial on,
 * through the static helper and through the two adapters that bring a manager of their own. A
 * report marks tutorials as waiting, an update starts one, TryCompleteStep closes the current step
 * and StartCurrentStep begins the next. The tests with an adapter create an account instead of
 * booting and release the adapter at the end. The remaining tests cover an operator that leaves
 * slowly, the lookup of focus objects and a release in the middle of a step.
 */
#include <gtest/gtest.h>

#include "popups/tutorial/adapters/FieldTutorial.h"
#include "popups/tutorial/adapters/IngameTutorial.h"
#include "popups/tutorial/run/TutorialUiHelper.h"
#include "tests/popups/tutorial/TutorialFixture.h"
#include "uikit/tutorial/KXTutorialIgnoreClickButton.h"

namespace kx::testing {
namespace {

using Condition = TutorialStartConditionType;
using Send = TutorialCompleteSendType;
using Action = TutorialActionType;

class TutorialReportsTest : public TutorialFixture {};

// The actions game code reports; a step completes on its own action only.
constexpr Action kReported[] = {Action::SwapBlock,
                                Action::UseItem,
                                Action::SelectItem,
                                Action::UseSkill,
                                Action::ReadyInput,
                                Action::SelectCompleteSkill,
                                Action::EndTurn,
                                Action::BuildingMergeComplete,
                                Action::BuildingBuyComplete};

TEST_F(TutorialReportsTest, AStepCompletesOnItsOwnActionOnly) {
    uint32_t uid = 1;
    for (Action kind : kReported) {
        AddTutorial(uid++, Send::Complete, Condition::BuyLand, 0, {{kind}});
    }
    Boot();
    // One report serves all nine rows: each stays waiting until the one before it is over, and the
    // update at the top of each round starts the next in table order.
    manager.ReportStartCondition(Condition::BuyLand, 0, 0, 0, 0);
    uid = 1;
    for (Action kind : kReported) {
        SCOPED_TRACE(static_cast<int>(kind));
        Step();
        ASSERT_EQ(RunningId(), uid);
        for (Action other : kReported) {
            if (other != kind) {
                EXPECT_FALSE(TutorialUiHelper::TryCompleteStep(other, 0, 0)) << static_cast<int>(other);
            }
        }
        // The false results above prove little, since completing a last step returns false too.
        // That the step is still the current one shows the other eight actions were ignored.
        EXPECT_EQ(manager.GetCurrentStepKind(), kind);
        EXPECT_FALSE(TutorialUiHelper::TryCompleteStep(kind, 0, 0)) << "its last step: the tutorial is over";
        EXPECT_EQ(RunningId(), 0u);
        EXPECT_TRUE(IsSavedComplete(uid));
        ++uid;
    }
}

TEST_F(TutorialReportsTest, TheFieldAdvancesOnBuildingsBoughtAndMerged) {
    AddTutorial(1, Send::Complete, Condition::EnterField, 3,
                {{Action::BuildingBuyComplete}, {Action::BuildingMergeComplete}});
    CreateAccount();
    FieldTutorial field(tutorialParent);
    field.ReportStartCondition(Condition::EnterField, 3, 0, 0);
    field.Update();
    ASSERT_TRUE(field.IsTutorialRunning());
    EXPECT_TRUE(TutorialManager::IsTutorialRunning()) << "the field's manager is the published one";

    // Merging belongs to the second step, so it is refused while the first one waits for a
    // purchase.
    EXPECT_FALSE(field.TryCompleteStep(Action::BuildingMergeComplete));
    EXPECT_TRUE(field.TryCompleteStep(Action::BuildingBuyComplete));
    field.StartCurrentStep();
    EXPECT_EQ(TutorialManager::GetCurrentSequenceIndex(), 1);
    // False again, but now because the last step was completed: the tutorial no longer runs and is
    // saved.
    EXPECT_FALSE(field.TryCompleteStep(Action::BuildingMergeComplete));
    EXPECT_FALSE(field.IsTutorialRunning());
    EXPECT_TRUE(IsSavedComplete(1));
    field.Release();
    EXPECT_EQ(TutorialManager::Instance(), nullptr);
}

TEST_F(TutorialReportsTest, AStageShowsItsStepsAsTheInputStateAsks) {
    AddTutorial(1, Send::Complete, Condition::IngameStageStart, 9,
                {{Action::SelectItem}, {Action::UseItem}, {Action::SelectCompleteSkill}});
    AddTutorial(2, Send::Complete, Condition::IngameStageStart, 9, {{Action::SwapBlock}});
    CreateAccount();
    IngameTutorial stage(tutorialParent);
    // Both rows wait for stage 9, so stage 8 matches neither of them.
    EXPECT_FALSE(stage.TestStartCondition(Condition::IngameStageStart, 8, 0, 0, 0));
    EXPECT_TRUE(stage.TestStartCondition(Condition::IngameStageStart, 9, 0, 0, 0));
    stage.ReportStartCondition(Condition::IngameStageStart, 9, 0, 0, 0);
    // Before the tick the tutorial is only waiting. Tutorial 2 waits as well, and the first in
    // table order is chosen.
    ASSERT_NE(stage.FindConditionCompleteTutorial(), nullptr);
    EXPECT_EQ(stage.FindConditionCompleteTutorial()->UID, 1u);
    stage.Tick();

    // True only while the first step is shown but not begun. StartCurrentStep turns it false
    // although the step itself has not changed.
    EXPECT_TRUE(stage.IsCurrentStepAtFirstSequence());
    EXPECT_EQ(stage.CurrentStepCompleteType(), Action::SelectItem);
    EXPECT_FALSE(stage.TryCompleteStep(Action::SelectItem, 0, 0)) << "not begun until the stage is ready";
    stage.StartCurrentStep();
    EXPECT_FALSE(stage.IsCurrentStepAtFirstSequence());
    EXPECT_TRUE(stage.TryCompleteStep(Action::SelectItem, 0, 0));
    // The awaited action moves on as soon as a step is completed, before the next step is begun.
    ASSERT_EQ(stage.CurrentStepCompleteType(), Action::UseItem);
    stage.StartCurrentStep();
    EXPECT_TRUE(stage.TryCompleteStep(Action::UseItem, 0, 0));
    stage.StartCurrentStep();
    EXPECT_EQ(stage.CurrentStepCompleteType(), Action::SelectCompleteSkill);

    // A chosen skill ends the step without advancing: the tutorial stays until the scene ends.
    stage.EndCurrentStep();
    EXPECT_FALSE(stage.IsRunning());
    EXPECT_EQ(stage.CurrentStepCompleteType(), std::nullopt);
    // IsRunning is already false, yet the manager still holds tutorial 1. That keeps tutorial 2,
    // whose condition is also met, from starting on this tick.
    stage.Tick();
    EXPECT_EQ(stage.Manager().CurrentTutorial()->UID, 1u) << "no other tutorial starts meanwhile";
    stage.Release();
}

TEST_F(TutorialReportsTest, AnOperatorLeavingFirstHoldsTheNextStepBackUntilItIsGone) {
    AddTutorial(1, Send::Complete, Condition::EnterField, 3,
                {{Action::SwapBlock, "Swap!"}, {Action::SwapBlock}});
    // Changed before the boot, on the row just added: the operator of the first step now takes
    // several updates to leave.
    tables.tutorials.Datas.back()->SequenceDataList.front()->OperatorData->DisappearType =
        TutorialOperatorDisappearType::Disappear;
    Boot();
    EnterField(3);
    Step();
    ASSERT_TRUE(TutorialUiHelper::TryCompleteStep(Action::SwapBlock, 0, 0));
    // The refused call is not lost: once the operator has gone the second step begins by itself,
    // and the last swap below is accepted without another StartCurrentStep.
    EXPECT_FALSE(manager.StartCurrentStep()) << "begun once the operator has left";
    EXPECT_TRUE(Locker().IsDirectLocking());
    EXPECT_FALSE(TutorialUiHelper::TryCompleteStep(Action::SwapBlock, 0, 0))
        << "a second swap does not count";
    // After nine updates the first step is still current, and after twelve the second one is, so
    // the change falls on the tenth, eleventh or twelfth update.
    Step(9);
    EXPECT_EQ(manager.SequenceIndex(), 0);
    Step(3);
    EXPECT_EQ(manager.SequenceIndex(), 1);
    EXPECT_FALSE(Locker().IsDirectLocking());
    EXPECT_FALSE(Shows("Root/Operator"));
    EXPECT_FALSE(TutorialUiHelper::TryCompleteStep(Action::SwapBlock, 0, 0)) << "the last step was begun";
    EXPECT_EQ(RunningId(), 0u);
}

// The item is selected while the first step's operator still leaves: the input state learns at once that
// the step it waits for now is the item's use, begins it, and it shows once the operator is gone.
TEST_F(TutorialReportsTest, AnItemSelectedWhileTheOperatorLeavesBeginsTheUseStepOnceItIsGone) {
    AddTutorial(1, Send::Complete, Condition::IngameStageStart, 9,
                {{Action::SelectItem, "Select the hammer."}, {Action::UseItem}});
    tables.tutorials.Datas.back()->SequenceDataList.front()->OperatorData->DisappearType =
        TutorialOperatorDisappearType::Disappear;
    CreateAccount();
    IngameTutorial stage(tutorialParent);
    stage.ReportStartCondition(Condition::IngameStageStart, 9, 0, 0, 0);
    stage.Tick();
    stage.StartCurrentStep();
    Step();
    ASSERT_TRUE(stage.TryCompleteStep(Action::SelectItem, 0, 0));
    ASSERT_EQ(stage.CurrentStepCompleteType(), Action::UseItem);
    stage.StartCurrentStep();
    // The stage is not ticked again here; the fixture's twelve updates are enough for the operator
    // to leave and for the requested step to begin.
    Step(12);
    EXPECT_EQ(stage.Manager().SequenceIndex(), 1);
    ASSERT_NE(stage.Manager().GetCurrentRunner(), nullptr);
    EXPECT_TRUE(stage.Manager().GetCurrentRunner()->IsWaiting()) << "the use step was never begun";
    EXPECT_FALSE(stage.TryCompleteStep(Action::UseItem, 0, 0)) << "its last step: the tutorial is over";
    EXPECT_FALSE(stage.IsRunning());
    stage.Release();
}

TEST_F(TutorialReportsTest, FocusObjectsAreFoundByExactNameTheLatestFirst) {
    engine::Node* first = AddButton("A", -100, 0, "Target");
    engine::Node* second = AddButton("B", 100, 0, "Target");
    // Differs from the other two only in the case of its name and must not be found.
    AddButton("C", 0, 0, "target");
    Step();
    auto found = KXTutorialFocusObject::FindTutorialFocusObjectListByName("Target");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(&found[0]->GetNode(), second);
    EXPECT_EQ(&found[1]->GetNode(), first);
    // The buttons stand at -100 and 100, so 0 is midway between them; either one alone would give
    // its own x.
    EXPECT_FLOAT_EQ(KXTutorialFocusObject::GetTutorialFocusObjectListWorldPosByName("Target").x, 0);

    second->SetActive(false);
    found = KXTutorialFocusObject::FindTutorialFocusObjectListByName("Target");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(&found[0]->GetNode(), first);
    EXPECT_TRUE(KXTutorialFocusObject::FindTutorialFocusObjectListByName("Nothing").empty());
}

TEST_F(TutorialReportsTest, ReleasingTheManagerMidStepLeavesNothingBehind) {
    engine::Node* goods = AddButton("GoodsBar", -200, 500);
    goods->AddComponent<KXTutorialIgnoreClickButton>();
    AddTutorial(1, Send::Complete, Condition::EnterField, 3,
                {{Action::SwapBlock, "Swap!"}, {Action::SwapBlock}});
    auto& first = *tables.tutorials.Datas.back()->SequenceDataList.front();
    first.TimeScale = 0.5f;
    // Five seconds outlast the few updates of this test, so time still runs at half speed when the
    // manager is released, and the release has to restore it.
    first.RestoreTimeScaleDelayTimeSec = 5;
    Boot();
    EnterField(3);
    Step();
    EXPECT_FALSE(goods->GetComponent<engine::ui::BoxCollider>()->IsEnabled()) << "off while a step is shown";
    ASSERT_TRUE(TutorialUiHelper::TryCompleteStep(Action::SwapBlock, 0, 0));
    manager.StartCurrentStep();
    Step();
    ASSERT_FLOAT_EQ(TimeHelper::GetTimeScale(), 0.5f);

    manager.Release();
    // From here on, Step must run without updating the manager that was just released.
    tickManager = false;
    Step();
    EXPECT_TRUE(goods->GetComponent<engine::ui::BoxCollider>()->IsEnabled());
    EXPECT_FLOAT_EQ(TimeHelper::GetTimeScale(), 1.0f);
    EXPECT_EQ(SingletonHelper<KXInputHelper>::Instance()->Count(), 0);
    EXPECT_EQ(TutorialManager::Instance(), nullptr);
    // A tap checks the whole path: the button takes input again and counts exactly one click.
    Tap(goods);
    EXPECT_EQ(clicks["GoodsBar"], 1);
}

}  // namespace
}  // namespace kx::testing
