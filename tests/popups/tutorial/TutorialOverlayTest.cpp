/*
 * Follows tutorials through the overlay: typed dialogs, operator clips, the hole around a target,
 * the input lock, delays, skipping and time scale. Most tests start a field tutorial with Run()
 * and then count frames of 0.1 s, so a change to a number of steps moves what the next check sees.
 * Tests that need special row data add the row themselves and edit it before Boot(), because a
 * field tutorial begins as soon as its condition is met. What the player would see is read from
 * overlay nodes by path, and the rest from the manager, the save and recorded bus messages.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/core/messages/ClearTutorialMessage.h"
#include "app/core/messages/TutorialFocusBlockMessage.h"
#include "popups/tutorial/run/TutorialUiHelper.h"
#include "tests/popups/tutorial/TutorialFixture.h"

namespace kx::testing {
namespace {

using Condition = TutorialStartConditionType;
using Send = TutorialCompleteSendType;
using Action = TutorialActionType;

// A text of 40 characters: one second of typing.
const std::string kDialog = "Swap two blocks to make a row of three!";

class TutorialOverlayTest : public TutorialFixture {
protected:
    // A field tutorial that starts at once, shown on the screen.
    void Run(const std::vector<StepSetup>& steps, Send send = Send::Complete) {
        AddTutorial(1, send, Condition::EnterField, 3, steps);
        Boot();
        EnterField(3);
        Step();
        ASSERT_EQ(RunningId(), 1u);
    }
    engine::Node* Balloon() const { return OverlayPart("Root/Operator/OperatorParent/DialogGroup/DialogBG"); }
    // Gives an empty text both for a missing label and for one with nothing typed yet. Line breaks
    // become spaces so the result can be compared with the row's dialog.
    std::string DialogText() const {
        const engine::Node* label = OverlayPart("Root/Operator/OperatorParent/DialogGroup/DialogLabel");
        std::string text = label != nullptr ? label->GetComponent<engine::ui::UILabel>()->GetText() : "";
        // The typewriter shows the text as the label wraps it.
        std::replace(text.begin(), text.end(), '\n', ' ');
        return text;
    }
};

TEST_F(TutorialOverlayTest, AnOperatorTapFirstCompletesTheTypedTextThenAdvances) {
    Run({{Action::ClickOperator, kDialog}, {Action::ClickOperator, "Well done."}});
    ASSERT_TRUE(Overlay()->GetActive());
    // Together with the frame in Run() this makes 0.3 s, too short for the whole text.
    Step(2);
    EXPECT_FALSE(DialogText().empty());
    EXPECT_LT(DialogText().size(), kDialog.size()) << "the text is still being typed";
    EXPECT_FALSE(Shows("Root/Operator/OperatorParent/DialogGroup/DialogEndAlarm"));

    Tap(Balloon());
    EXPECT_EQ(DialogText(), kDialog);
    EXPECT_TRUE(Shows("Root/Operator/OperatorParent/DialogGroup/DialogEndAlarm"));
    EXPECT_EQ(manager.SequenceIndex(), 0) << "completing the text does not advance";

    TapAt(-300, -500);  // the operator's background takes a tap anywhere
    EXPECT_EQ(manager.SequenceIndex(), 1);
    // 1.2 s is enough to type the short text out, so the next tap advances instead of completing
    // the text.
    Step(12);
    EXPECT_EQ(DialogText(), "Well done.");
    EXPECT_TRUE(Shows("Root/Operator/OperatorParent/DialogGroup/DialogEndAlarm"));
    Tap(Balloon());
    EXPECT_EQ(RunningId(), 0u);
    EXPECT_FALSE(Overlay()->GetActive());
    EXPECT_TRUE(IsSavedComplete(1));
}

TEST_F(TutorialOverlayTest, TheOperatorComesInWithItsClipTalksInItsLoopAndLeavesWithItsClip) {
    KXTutorialData& row =
        AddTutorial(1, Send::Complete, Condition::EnterField, 3,
                    {{Action::ClickOperator, "Hello!"}, {Action::ClickOperator, "Read me."}});
    // Edited before Boot(), since the clips are chosen when the first step shows.
    KXTutorialSequenceOperatorData& first = *row.SequenceDataList[0]->OperatorData;
    first.AppearType = TutorialOperatorAppearType::Appear;
    first.DisappearType = TutorialOperatorDisappearType::Disappear;
    row.SequenceDataList[1]->OperatorData->IsTextBox = true;
    Boot();
    EnterField(3);
    Step();
    ASSERT_EQ(RunningId(), 1u);
    const auto* picture = OverlayPart("Root/Operator/OperatorParent/OperatorTextureRoot/OperatorTexture")
                              ->GetComponent<engine::ui::UISprite>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(Overlay()->LastOperatorClip(), "Appear");
    EXPECT_EQ(picture->spriteName, "tutorial_operator_Appear_0");
    EXPECT_FALSE(Shows("Root/Operator/OperatorParent/DialogGroup")) << "the balloon waits for the operator";
    EXPECT_TRUE(Locker().IsDirectLocking());
    // Half a second in, the clip is at its third picture and the operator is partly faded in. The
    // bounds on the alpha are wide so that they don't depend on one exact frame.
    Step(5);
    EXPECT_EQ(picture->spriteName, "tutorial_operator_Appear_2");
    EXPECT_GT(picture->GetColor().a, 0.3f);
    EXPECT_LT(picture->GetColor().a, 0.8f) << "the operator fades in";

    // 1.1 s after the first check the entry clip is over: the loop plays, the balloon opens and
    // the input lock is lifted.
    Step(6);
    EXPECT_EQ(Overlay()->LastOperatorClip(), "Loop");
    EXPECT_TRUE(picture->spriteName.starts_with("tutorial_operator_Loop_")) << picture->spriteName;
    EXPECT_TRUE(Shows("Root/Operator/OperatorParent/DialogGroup"));
    EXPECT_FALSE(Locker().IsDirectLocking());
    // Lets "Hello!" be typed out, so that the tap below starts the leaving clip rather than
    // completing the text.
    Step(5);
    EXPECT_EQ(DialogText(), "Hello!");

    Tap(Balloon());
    EXPECT_EQ(Overlay()->LastOperatorClip(), "Disappear");
    EXPECT_FALSE(Shows("Root/Operator/OperatorParent/DialogGroup"));
    EXPECT_EQ(manager.SequenceIndex(), 0) << "the step ends once the operator has left";
    Step(5);
    EXPECT_EQ(picture->spriteName, "tutorial_operator_Disappear_2");
    EXPECT_TRUE(Shows("Root/Operator"));
    // With the tap's own frame this makes 12 frames, or 1.2 s, by which time the leaving clip has
    // ended and the step with it.
    Step(6);
    EXPECT_EQ(manager.SequenceIndex(), 1);
    EXPECT_FALSE(Shows("Root/Operator"));
    EXPECT_TRUE(Shows("Root/TextBoxAnchors/None/TextBox"));
    EXPECT_EQ(Overlay()->LastOperatorClip(), "") << "a text box step stops the operator's clips";
    EXPECT_EQ(picture->GetTransform().GetLocalPosition(), (engine::Vec3{0, 0, 0}));
}

TEST_F(TutorialOverlayTest, AButtonStepLiftsItsTargetAndBlocksEveryOtherTap) {
    engine::Node* shop = AddButton("ShopButton", 200, -400, "TutorialBuyBuildingBtn");
    engine::Node* other = AddButton("OtherButton", -200, 300);
    // A frame for the focus component to start before the tutorial searches for its name.
    Step();
    Run({{Action::ClickButton, "Tap the shop.", "TutorialBuyBuildingBtn"}, {Action::SwapBlock}});

    const auto* lifted = shop->GetComponent<engine::ui::UIPanel>();
    ASSERT_NE(lifted, nullptr) << "the target draws above the dimming";
    EXPECT_EQ(lifted->GetSortingOrder(), KXTutorialMainUI::kFocusSortingOrder);
    const engine::Vec3 hole =
        OverlayPart("Root/IndicatorAnchors/None/Indicator")->GetTransform().GetPosition();
    EXPECT_FLOAT_EQ(hole.x, 200);
    EXPECT_FLOAT_EQ(hole.y, -400);

    // The hole is 120 units wide around (200, -400), so it spans x 140 to 260 and y -460 to -340.
    // The other button at (-200, 300) and the point (0, 0) are both outside.
    Tap(other);
    TapAt(0, 0);
    EXPECT_EQ(clicks["OtherButton"], 0);
    EXPECT_EQ(manager.SequenceIndex(), 0) << "taps outside the hole change nothing";
    EXPECT_FALSE(TutorialUiHelper::TryCompleteStep(Action::SwapBlock, 0, 0)) << "only the step's own action";

    Tap(shop);
    EXPECT_EQ(clicks["ShopButton"], 1);
    EXPECT_EQ(manager.SequenceIndex(), 1);
    EXPECT_EQ(shop->GetComponent<engine::ui::UIPanel>(), nullptr)
        << "the target is back on its screen's panel";

    // The swap step of a field tutorial has begun by itself, without a call to StartCurrentStep().
    EXPECT_TRUE(manager.GetCurrentRunner()->IsWaiting());
    // False does not mean the report was ignored: this one completes the last step, and
    // RunningId() drops to 0. In these tests the call returns true when a completed step is
    // followed by another, so a refusal and an ending are told apart by the running tutorial.
    EXPECT_FALSE(TutorialUiHelper::TryCompleteStep(Action::SwapBlock, 0, 0));
    EXPECT_EQ(RunningId(), 0u);
    Tap(other);
    EXPECT_EQ(clicks["OtherButton"], 1) << "nothing blocks the screen after the tutorial";
}

TEST_F(TutorialOverlayTest, ReportsBeforeAStepIsBegunAreIgnored) {
    // A stage condition, unlike the field one, leaves the step unbegun until StartCurrentStep() is
    // called. Meanwhile the overlay's locker keeps the screen blocked.
    AddTutorial(1, Send::Complete, Condition::IngameStageStart, 9, {{Action::SwapBlock}, {Action::UseItem}});
    Boot();
    manager.ReportStartCondition(Condition::IngameStageStart, 9, 0, 0, 0);
    Step();
    ASSERT_EQ(RunningId(), 1u);
    EXPECT_FALSE(TutorialUiHelper::TryCompleteStep(Action::SwapBlock, 0, 0))
        << "a stage's first step waits for the stage to be ready for input";
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_TRUE(Overlay()->IsLockerActive());

    EXPECT_TRUE(manager.StartCurrentStep());
    EXPECT_FALSE(manager.StartCurrentStep()) << "a step is begun once";
    EXPECT_TRUE(TutorialUiHelper::TryCompleteStep(Action::SwapBlock, 0, 0));
    EXPECT_FALSE(TutorialUiHelper::TryCompleteStep(Action::UseItem, 0, 0))
        << "the next step is not begun yet";
    manager.StartCurrentStep();
    // Now the step is begun and the report ends the tutorial; the false comes from there being no
    // step after it.
    EXPECT_FALSE(TutorialUiHelper::TryCompleteStep(Action::UseItem, 0, 0));
    EXPECT_EQ(RunningId(), 0u);
}

TEST_F(TutorialOverlayTest, EndTurnStepsMatchTheirValueOnly) {
    const struct {
        int32_t stepValue;
        int32_t reported;
        bool matches;
    } cases[] = {{2, 2, true}, {2, 1, false}, {-1, -1, false}, {0, 0, true}};
    for (const auto& c : cases) {
        KXTutorialSequenceData step;
        step.CompleteType = Action::EndTurn;
        step.CompleteValue1 = c.stepValue;
        // The 7 is a second value that an end-turn step does not look at. The step is a plain
        // local, as matching needs no running tutorial.
        EXPECT_EQ(TutorialUiHelper::IsStepMatch(&step, Action::EndTurn, c.reported, 7), c.matches)
            << c.stepValue << " / " << c.reported;
        EXPECT_FALSE(TutorialUiHelper::IsStepMatch(&step, Action::SwapBlock, c.reported, 0));
    }
}

TEST_F(TutorialOverlayTest, ADelayedStepKeepsTheScreenLockedUntilItShowsAndPostsItsFocusCells) {
    MessageRecorder focus;
    // Registered before the tutorial starts, so the first focus message is not missed.
    focus.RegistReceiver(static_cast<int32_t>(SceneMessageKind::TutorialFocusBlock));
    auto steps = std::vector<StepSetup>{{Action::SwapBlock, "Swap here.", "", 0, 1.5f}};
    AddTutorial(1, Send::Complete, Condition::EnterField, 3, steps);
    auto& step = *tables.tutorials.Datas.back()->SequenceDataList.front();
    for (auto [x, y] : {std::pair{2, 3}, std::pair{3, 3}}) {
        auto cell = std::make_unique<KXTutorialFocusBlockData>();
        cell->CoordX = x;
        cell->CoordY = y;
        step.FocusBlockList.push_back(std::move(cell));
    }
    engine::Node* board = AddButton("Board", 0, -400);
    Boot();
    EnterField(3);
    Step();
    ASSERT_EQ(RunningId(), 1u);
    // The runner is already waiting while the overlay is still hidden, so IsWaiting() does not
    // tell that a step is on screen.
    EXPECT_TRUE(manager.GetCurrentRunner()->IsWaiting());
    // 11 frames so far, 12 with the tap's own: 1.2 s of the 1.5 s delay.
    Step(10);
    EXPECT_FALSE(Overlay()->GetActive());
    EXPECT_TRUE(Overlay()->IsLockerActive());
    Tap(board);
    EXPECT_EQ(clicks["Board"], 0);

    // Brings the total to 18 frames, or 1.8 s, which is past the delay.
    Step(6);
    EXPECT_TRUE(Overlay()->GetActive());
    EXPECT_FALSE(Overlay()->IsLockerActive());
    ASSERT_EQ(focus.messages.size(), 1u);
    const auto& shown = static_cast<const TutorialFocusBlockMessage&>(*focus.messages[0]);
    EXPECT_TRUE(shown.Show);
    EXPECT_FLOAT_EQ(shown.Delay, 1.5f);
    ASSERT_EQ(shown.FocusCells.size(), 2u);
    EXPECT_EQ(shown.FocusCells[1].X, 3);
    Tap(board);
    EXPECT_EQ(clicks["Board"], 1) << "a swap step leaves the board touchable";

    // Completes the one step there is, hence the false.
    EXPECT_FALSE(TutorialUiHelper::TryCompleteStep(Action::SwapBlock, 0, 0));
    // The bus delivers on its tick, so the message that hides the focus cells arrives with this
    // frame.
    Step();
    ASSERT_EQ(focus.messages.size(), 2u);
    EXPECT_FALSE(static_cast<const TutorialFocusBlockMessage&>(*focus.messages[1]).Show);
}

TEST_F(TutorialOverlayTest, TheBackKeyActsAsAnOperatorTapAndGoesNoFurther) {
    struct Below : InputEventHandler {
        bool OnInputEvent(InputEventKind) override {
            // Would take the key if it got this far, so a count of 0 shows that the tutorial kept
            // it.
            ++calls;
            return true;
        }
        int calls = 0;
    } below;
    SingletonHelper<KXInputHelper>::Instance()->AddLast(&below);
    Run({{Action::ClickOperator, "Hi."}, {Action::ClickOperator, "Bye."}});
    // Time for "Hi." to be typed out; before that, the key would complete the text just as a tap
    // does.
    Step(3);
    PressBack();
    EXPECT_EQ(manager.SequenceIndex(), 1);
    EXPECT_EQ(below.calls, 0);
    // The helper holds a pointer to a local object, so it has to be removed before the test
    // returns. The checks above are EXPECTs, which do not leave the test early.
    SingletonHelper<KXInputHelper>::Instance()->Remove(&below);
}

TEST_F(TutorialOverlayTest, TheSkipButtonAppearsAfterSevenSecondsAndEndsTheTutorial) {
    MessageRecorder cleared;
    cleared.RegistReceiver(static_cast<int32_t>(SceneMessageKind::ClearTutorial));
    Run({{Action::DontComplete, "Look around."}, {Action::SwapBlock}});
    // 69 frames with the one in Run(), or 6.9 s: just before the button is due. Three more make
    // 7.2 s.
    Step(68);
    EXPECT_FALSE(Shows("Root/SkipGroup/TutorialSkipBtn"));
    Step(3);
    ASSERT_TRUE(Shows("Root/SkipGroup/TutorialSkipBtn"));

    Tap(OverlayPart("Root/SkipGroup/TutorialSkipBtn"));
    // Skipping ends the whole tutorial, not just the current step: the swap step behind it is
    // never begun.
    EXPECT_EQ(RunningId(), 0u);
    EXPECT_TRUE(IsSavedComplete(1)) << "a skipped tutorial counts as done";
    EXPECT_EQ(cleared.messages.size(), 1u);
    EXPECT_FALSE(Overlay()->GetActive());
}

TEST_F(TutorialOverlayTest, AStepSlowsTheGameWhenItEndsForItsRestoreTime) {
    Run({{Action::SwapBlock}, {Action::SwapBlock}});
    // The step is already running, but these two values take effect when it ends, so setting them
    // now is in time.
    auto& step = *tables.tutorials.Datas.back()->SequenceDataList.front();
    step.TimeScale = 0.5f;
    step.RestoreTimeScaleDelayTimeSec = 0.2f;
    ASSERT_TRUE(TutorialUiHelper::TryCompleteStep(Action::SwapBlock, 0, 0));
    EXPECT_FLOAT_EQ(TimeHelper::GetTimeScale(), 0.5f);
    // The restore time runs in slowed time: 3 frames are 0.3 s, which at half speed count as 0.15
    // s of the 0.2 s. Two more frames make 0.25 s and the speed returns to 1.
    Step(3);
    EXPECT_FLOAT_EQ(TimeHelper::GetTimeScale(), 0.5f);
    Step(2);
    EXPECT_FLOAT_EQ(TimeHelper::GetTimeScale(), 1.0f);
}

TEST_F(TutorialOverlayTest, ClicksOnTheOverlaysOwnControlsAreNoButtonClicks) {
    const struct {
        const char* name;
        bool control;
    } cases[] = {
        {"TutorialSkipBtn", true},   {"SkipBtn", true},     {"OperatorLocker", true}, {"Locker", true},
        {"TutorialLockerTop", true}, {"ShopButton", false}, {"LockerRoom", false},    {"", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(TutorialUiHelper::IsTutorialControlNode(c.name), c.control) << c.name;
    }
    Run({{Action::ClickButton, "Tap the shop."}, {Action::SwapBlock}});
    engine::Node* skip = OverlayPart("Root/SkipGroup/TutorialSkipBtn");
    ASSERT_NE(skip, nullptr);
    // Called directly rather than by a tap, so the result rests on the node's name and not on what
    // lies under a touch.
    manager.OnGlobalClick(*skip);
    EXPECT_EQ(manager.SequenceIndex(), 0);
    manager.OnGlobalClick(*AddButton("ShopButton", 0, -400));
    EXPECT_EQ(manager.SequenceIndex(), 1);
}

TEST_F(TutorialOverlayTest, TapsDuringTheForcedShowingTimeDoNothing) {
    AddTutorial(1, Send::Complete, Condition::EnterField, 3,
                {{Action::ClickOperator, "Hi."}, {Action::ClickOperator, "Bye."}});
    tables.tutorials.Datas.back()->SequenceDataList.front()->ForceShowingTimeSec = 2;
    Boot();
    EnterField(3);
    // 0.6 s after the start "Hi." is already typed, so it is the forced time of 2 s that holds the
    // tap back, not the typing.
    Step(5);
    Tap(Balloon());
    EXPECT_EQ(manager.SequenceIndex(), 0);
    // 22 frames with the earlier tap's own, or 2.2 s: the forced time is over and the same tap now
    // advances.
    Step(15);
    Tap(Balloon());
    EXPECT_EQ(manager.SequenceIndex(), 1);
}

}  // namespace
}  // namespace kx::testing
