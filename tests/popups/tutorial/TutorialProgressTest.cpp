/*
 * Follows a tutorial through its life: a start condition is reported, a later update starts the
 * tutorial, actions complete its steps, and the last step ends it and may save it as complete. The
 * tests put rows into the table, boot, report a condition and then step, because a report alone
 * starts nothing. The second fixture builds on the first and moves the steps into one file per
 * tutorial, kept in memory, so that a missing or shortened file can be tried too.
 */
#include <gtest/gtest.h>

#include "popups/tutorial/run/TutorialUiHelper.h"
#include "tables/ByteWriter.h"
#include "tables/TagBinaryWriter.h"
#include "tables/TagTypeRegistration.h"
#include "tests/popups/tutorial/TutorialFixture.h"

namespace kx::testing {
namespace {

using Condition = TutorialStartConditionType;
using Send = TutorialCompleteSendType;
using Action = TutorialActionType;

// Two steps, so the first swap leaves the tutorial running at index 1 and the second one ends it.
const std::vector<StepSetup> kTwoSwaps = {{Action::SwapBlock}, {Action::SwapBlock}};

class TutorialProgressTest : public TutorialFixture {
protected:
    // Completes the shown step the way the in-game input state reports a swap.
    bool Swap() {
        // False has two meanings: the action was not accepted, or it completed the last step and
        // the tutorial is over. With kTwoSwaps the results are true, then false.
        const bool advanced = TutorialUiHelper::TryCompleteStep(Action::SwapBlock, 0, 0);
        if (advanced) {
            manager.StartCurrentStep();
        }
        // After a last step this update can already start the next waiting tutorial, so a test
        // that must see the gap between two tutorials calls TryCompleteStep directly.
        Step();
        return advanced;
    }
};

struct StartCase {
    const char* name;
    Condition condition;
    uint32_t value1;
    Condition reported;
    uint32_t reportedValue;
    bool starts;
};

// All rows share one table, so a report must not start another case's row either. The last case
// reports field level 5 while the second row still waits for level 4: nothing may start, which
// shows that the level is not a minimum.
TEST_F(TutorialProgressTest, StartsOnlyWhenItsConditionIsReported) {
    const StartCase cases[] = {
        {"field at the right level", Condition::EnterField, 3, Condition::EnterField, 3, true},
        {"field at another level", Condition::EnterField, 4, Condition::EnterField, 2, false},
        {"land bought, whatever the values", Condition::BuyLand, 7, Condition::BuyLand, 0, true},
        {"explain only never starts", Condition::OnlyExplain, 0, Condition::OnlyExplain, 0, false},
        {"a stage start is not a field entry", Condition::IngameStageStart, 5, Condition::EnterField, 5,
         false},
    };
    uint32_t uid = 1;
    for (const StartCase& c : cases) {
        AddTutorial(uid++, Send::Complete, c.condition, c.value1, kTwoSwaps);
    }
    Boot();
    uid = 1;
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        manager.ReportStartCondition(c.reported, c.reportedValue, 0, 0, 0);
        Step();
        EXPECT_EQ(RunningId(), c.starts ? uid : 0u);
        // Ends the tutorial that a positive case started; otherwise it would still be running when
        // the next case is checked.
        manager.SkipTutorial();
        Step();
        ++uid;
    }
}

TEST_F(TutorialProgressTest, WaitsForHeldInputLocksAndRunsOneTutorialAtATime) {
    AddTutorial(1, Send::Complete, Condition::BuyLand, 0, kTwoSwaps);
    AddTutorial(2, Send::Complete, Condition::BuyLand, 0, {{Action::SwapBlock}});
    Boot();
    Locker().DirectLock("BuildingMove");
    // Reported while the lock is held, and only once: the condition is remembered, so the tutorial
    // starts on the first update after the unlock.
    manager.ReportStartCondition(Condition::BuyLand, 0, 0, 0, 0);
    Step(3);
    EXPECT_EQ(RunningId(), 0u);

    Locker().DirectUnLock("BuildingMove");
    Step();
    EXPECT_EQ(RunningId(), 1u) << "the first waiting tutorial in table order starts first";
    EXPECT_EQ(StateOf(2), TutorialState::ConditionComplete);

    EXPECT_TRUE(Swap());
    EXPECT_FALSE(TutorialUiHelper::TryCompleteStep(Action::SwapBlock, 0, 0)) << "the last step completes it";
    EXPECT_EQ(RunningId(), 0u);
    Step();
    EXPECT_EQ(RunningId(), 2u) << "the next one starts at the next update";
    EXPECT_FALSE(Locker().IsDirectLocking());
}

TEST_F(TutorialProgressTest, KilledMidTutorialStartsAgainFromItsFirstStepAndAFinishedOneNeverReturns) {
    AddTutorial(1, Send::Complete, Condition::EnterField, 3, kTwoSwaps);
    Boot();
    EnterField(3);
    Step();
    ASSERT_TRUE(Swap());
    ASSERT_EQ(manager.SequenceIndex(), 1);

    Reboot();
    EXPECT_FALSE(IsSavedComplete(1));
    // Ing does not mean running: it is read here before the field is entered again, and says only
    // that the tutorial is not complete. The step index reached before the reboot is not kept.
    EXPECT_EQ(StateOf(1), TutorialState::Ing);
    EnterField(3);
    Step();
    ASSERT_EQ(RunningId(), 1u);
    EXPECT_EQ(manager.SequenceIndex(), 0);

    EXPECT_TRUE(Swap());
    EXPECT_FALSE(Swap());
    EXPECT_TRUE(IsSavedComplete(1));
    EXPECT_EQ(StateOf(1), TutorialState::Complete);

    Reboot();
    EXPECT_EQ(StateOf(1), TutorialState::Complete);
    EnterField(3);
    // Several updates, so that a start delayed by an update or two would be noticed as well.
    Step(3);
    EXPECT_EQ(RunningId(), 0u);
}

TEST_F(TutorialProgressTest, CompletionIsReportedWhenTheSendTypeSays) {
    struct Case {
        const char* name;
        Send send;
        bool savedAtStart;
        TutorialState afterFinish;
    };
    const Case cases[] = {
        {"at once when it starts", Send::Immediate, true, TutorialState::Complete},
        {"when its last step is done", Send::Complete, false, TutorialState::Complete},
        {"never: it can run again", Send::NotSend, false, TutorialState::Ing},
    };
    uint32_t uid = 1;
    for (const Case& c : cases) {
        AddTutorial(uid++, c.send, Condition::EnterField, 3, {{Action::SwapBlock}});
    }
    Boot();
    uid = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The three rows wait for the same condition and so run in table order, one per case.
        EnterField(3);
        Step();
        ASSERT_EQ(RunningId(), uid);
        EXPECT_EQ(IsSavedComplete(uid), c.savedAtStart);
        EXPECT_FALSE(Swap());
        EXPECT_EQ(StateOf(uid), c.afterFinish);
        EXPECT_EQ(IsSavedComplete(uid), c.afterFinish == TutorialState::Complete);
        ++uid;
    }
    // Tutorials 1 and 2 are complete by now, which leaves only the third one free to answer this
    // condition.
    EnterField(3);
    Step();
    EXPECT_EQ(RunningId(), 3u) << "a tutorial that reports nothing runs again at its next condition";
}

// Release tables keep each tutorial's steps in a file of its own.
class TutorialStepFileTest : public TutorialProgressTest {
protected:
    void SetUp() override {
        TutorialProgressTest::SetUp();
        TagTypeRegistration::Initialize();
        AppEnvironment::TableLoadType = BuildMode::Release;
        // The source is handed over by address, so files written or cleared later in a test are
        // seen by the loader.
        TutorialStepFiles::SetSource(&files);
    }
    void WriteStepFile(uint32_t uid, size_t steps, size_t keepBytes = SIZE_MAX) {
        KXTutorialData row;
        row.UID = uid;
        for (size_t i = 0; i < steps; ++i) {
            row.SequenceDataList.push_back(MakeStep({Action::SwapBlock}));
        }
        ByteWriter bytes;
        TagBinaryWriter().WriteRecordFile(row, bytes);
        std::vector<uint8_t> data = bytes.Bytes();
        // The minimum lets the resize only shorten the data. The default SIZE_MAX keeps the whole
        // file, while 12 leaves its first 12 bytes.
        data.resize(std::min(keepBytes, data.size()));
        files.files[TutorialStepFiles::StepFilePath(uid) + TutorialStepFiles::kExtension] = data;
    }
    MemoryTableFiles files;
};

TEST_F(TutorialStepFileTest, StepsComeFromTheTutorialsFileOnce) {
    KXTutorialData& row = AddTutorial(1, Send::Complete, Condition::EnterField, 3, {});
    WriteStepFile(1, 2);
    Boot();
    EnterField(3);
    Step();
    ASSERT_EQ(row.SequenceDataList.size(), 2u);
    // With the file gone, the same list with its two steps can only come from the row, which was
    // filled when the tutorial started.
    files.files.clear();
    EXPECT_EQ(&TutorialStepFiles::GetSequenceDataList(row), &row.SequenceDataList);
    EXPECT_EQ(row.SequenceDataList.size(), 2u);
    EXPECT_TRUE(Swap());
    EXPECT_FALSE(Swap());
    EXPECT_TRUE(errors.empty());
}

TEST_F(TutorialStepFileTest, AMissingOrDamagedStepFileSkipsTheTutorialWithALoggedError) {
    struct Case {
        const char* name;
        bool write;
        size_t keepBytes;
        const char* error;
    };
    const Case cases[] = {
        {"missing", false, 0, "is missing"},
        {"cut short", true, 12, "is damaged"},
    };
    uint32_t uid = 1;
    for (const Case& c : cases) {
        AddTutorial(uid, Send::Complete, Condition::EnterField, 3, {});
        if (c.write) {
            WriteStepFile(uid, 2, c.keepBytes);
        }
        ++uid;
    }
    // This row carries its step itself, so it runs without a file and shows that the queue moves
    // on.
    AddTutorial(uid, Send::Complete, Condition::EnterField, 3, {{Action::SwapBlock}});
    Boot();
    EnterField(3);
    uid = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        // Each update deals with one broken tutorial: the first logs Tutorial_1, the second
        // Tutorial_2, and the third starts tutorial 3.
        Step();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("Tutorial_" + std::to_string(uid)), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
        EXPECT_EQ(RunningId(), 0u) << "the tutorial is over at once";
        // A tutorial whose steps cannot be loaded is saved as complete, as if it had been played.
        EXPECT_TRUE(IsSavedComplete(uid));
        EXPECT_FALSE(Locker().IsDirectLocking());
        ASSERT_NE(Overlay(), nullptr);
        EXPECT_FALSE(Overlay()->IsLockerActive()) << "nothing is left blocking the screen";
        ++uid;
    }
    Step();
    EXPECT_EQ(RunningId(), uid) << "the next tutorial is not held back";
}

}  // namespace
}  // namespace kx::testing
