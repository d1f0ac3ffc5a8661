/*
 * Drives the two closing states of a stage, FinishTimeDirect and ResultGame, frame by frame in a
 * StageStateMachine, with recording fakes around them. The first credits the stage's reward to the
 * session, turns buildings left on the board into more reward and moves on to the second, which
 * sends one stage-end request. The tests answer that request by hand: the answer clears the resume
 * record and leaves a routine for the end of the frame. That routine opens the level result popup
 * for a cleared stage, or shows the interstitial and sends an EndStage message for a failed one. A
 * full run is therefore: change state, run frames, call Answer, EndFrame, DeliverMessages.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "app/core/messages/EndStageMessage.h"
#include "engine/FakeClock.h"
#include "engine/Time.h"
#include "foundation/messaging/IMessageReceiver.h"
#include "foundation/messaging/MessageDispatcher.h"
#include "foundation/singleton/SingletonHelper.h"
#include "ingame/commands/IngameCommandQueue.h"
#include "ingame/input/IngameInputSelection.h"
#include "ingame/player/IngamePlayerManager.h"
#include "ingame/states/IFinishTimeUI.h"
#include "ingame/states/IIngameStateUI.h"
#include "ingame/states/IStageEndRequests.h"
#include "ingame/states/IStageResultFlow.h"
#include "ingame/states/IStageResumeStore.h"
#include "ingame/states/IngameStateFactory.h"
#include "ingame/states/IngameStateFinishTimeDirect.h"
#include "ingame/states/IngameStateResultGame.h"
#include "ingame/states/StageStateMachine.h"
#include "tests/ingame/support/SkillBoardFixture.h"

namespace kx {
namespace {

// The optional keeps a call with false apart from no call at all.
struct FakeStateUI final : IIngameStateUI {
    std::optional<bool> NotBGGroupHide;
    void SetNotBGGroupHide(bool hide) override { NotBGGroupHide = hide; }
    void CloseStageEndPopups() override {}
    void SetItemCountByID(std::uint32_t, std::int32_t, std::int32_t) override {}
    void UpdateItemButtonActiveAll() override {}
};

// Records what the finish phase asks of its UI. RewardCountUps collects the amounts to count up
// to, RewardNoDirect the amount set without counting, and SkipHandler is kept so that a test can
// press the skip button by calling it.
struct FakeFinishUI final : IFinishTimeUI {
    std::optional<bool> DirectGroup;
    bool RewardUI = false;
    std::vector<std::int32_t> RewardCountUps;
    std::optional<std::int32_t> RewardNoDirect;
    std::function<void()> SkipHandler;
    bool SkipButton = false;
    int SkipButtonDirects = 0;
    int EffectsDeactivated = 0;

    void SetActiveFinishTimeDirectGroup(bool active) override { DirectGroup = active; }
    void SettingForRewardUI() override { RewardUI = true; }
    void SetRewardMaterial(std::int32_t amount) override { RewardCountUps.push_back(amount); }
    void SetRewardNoDirect(std::int32_t amount) override { RewardNoDirect = amount; }
    void SetSkipHandler(std::function<void()> handler) override { SkipHandler = std::move(handler); }
    void SetActiveFinishTimeSkipBtn(bool active) override { SkipButton = active; }
    void PlayFinishTimeSkipButtonDirect() override { ++SkipButtonDirects; }
    void DeactivateAllUIEffects() override { ++EffectsDeactivated; }
};

// Holds either kind of request, told apart by Random. FieldLevel and TurnsUsed stay 0 for a random
// stage, whose call carries neither.
struct EndRequest {
    bool Random = false;
    std::int32_t FieldLevel = 0;
    std::int32_t TurnsUsed = 0;
    std::int32_t Reward = 0;
    bool Cleared = false;
    IStageEndRequests::Callback Answer;
};

// Only ClearStageInfo is counted, because the tests ask just when the resume record is dropped.
struct FakeResumeStore final : IStageResumeStore {
    int Clears = 0;
    void SaveTurnRecord() override {}
    void ClearStageInfo() override { ++Clears; }
    void SetLastStage(std::int32_t) override {}
    void ClearLastStage() override {}
};

// Stores the callback and doesn't call it, so a test chooses the moment of the answer, even one
// after the states are released.
struct FakeRequests final : IStageEndRequests {
    std::vector<EndRequest> Sent;
    void EndNormalStage(std::int32_t fieldLevel, std::int32_t turnsUsed, std::int32_t rewardMaterial,
                        bool cleared, Callback callback) override {
        Sent.push_back({false, fieldLevel, turnsUsed, rewardMaterial, cleared, std::move(callback)});
    }
    void EndNormalRandomStage(std::int32_t rewardMaterial, bool cleared, Callback callback) override {
        Sent.push_back({true, 0, 0, rewardMaterial, cleared, std::move(callback)});
    }
};

// Keeps both button actions, so a test can press either one, or both in turn, on the same popup.
struct LevelResultPopup {
    std::int32_t Reward = 0;
    std::int32_t Bonus = 0;
    IStageResultFlow::Action Confirm;
    IStageResultFlow::Action Cancel;
};

// Stands in for the surroundings of the result state. Restarts, backgrounds and the popup are only
// recorded, while deferred actions wait until the test calls EndFrame.
struct FakeResultFlow final : IStageResultFlow {
    bool TutorialRunning = false;
    std::vector<Action> EndOfFrame;
    std::optional<bool> BGTop;
    std::optional<bool> BGBottom;
    std::optional<LevelResultPopup> Popup;
    int Interstitials = 0;
    std::vector<StageKind> Restarts;

    bool IsTutorialRunning() const override { return TutorialRunning; }
    void RunAtEndOfFrame(Action action) override { EndOfFrame.push_back(std::move(action)); }
    void SetActiveMultiLineBGTop(bool active) override { BGTop = active; }
    void SetActiveMultiLineBGBottom(bool active) override { BGBottom = active; }
    void OpenLevelResultPopup(std::int32_t reward, std::int32_t bonus, Action onConfirm,
                              Action onCancel) override {
        Popup = LevelResultPopup{reward, bonus, std::move(onConfirm), std::move(onCancel)};
    }
    // Runs the continuation at once, so whatever follows the interstitial has already happened
    // when this call returns.
    void ShowInterstitialIfDue(Action continuation) override {
        ++Interstitials;
        continuation();
    }
    void RestartStage(StageKind kind) override { Restarts.push_back(kind); }
    // The list is moved out before it is run, so an action that queues another one can't grow the
    // vector being walked; the new action waits for the next EndFrame.
    void EndFrame() {
        auto actions = std::move(EndOfFrame);
        EndOfFrame.clear();
        for (auto& action : actions) {
            action();
        }
    }
};

// The unchecked cast to EndStageMessage holds because SetUp registers this receiver for the
// EndStage kind alone.
struct EndStageReceiver final : IMessageReceiver {
    std::vector<EndStageMode> Received;
    void RegistReceiver(std::int32_t) override {}
    void UnregistReceiver(std::int32_t) override {}
    void OnMessageProc(const BusMessagePtr& message) override {
        Received.push_back(static_cast<const EndStageMessage&>(*message).EndMode);
    }
};

// R G R P / P R G Y / G Y P S / 3 S G P: no match stands; the level-3 building at the bottom left falls
// to its reward and leaves the column quiet.
const std::vector<std::string> kBoardWithBuilding = {"RGRP", "PRGY", "GYPS", "3SGP"};
// Differs from the board above only in the bottom left cell, a plain Y in place of the building,
// so the finish phase has nothing to turn into reward.
const std::vector<std::string> kQuietBoard = {"RGRP", "PRGY", "GYPS", "YSGP"};
// Three different amounts, so a total tells what went into it: 7 is a failed stage, 40 a clear
// alone and 55 a clear plus the building.
constexpr std::int32_t kFailedReward = 7;
constexpr std::int32_t kClearReward = 40;
constexpr std::int32_t kLevel3BuildingReward = 15;

// Sets up the state machine with its board, session and fakes for each test. A derived fixture can
// pass another board to the constructor.
class FinishResultStateTest : public ::testing::Test {
protected:
    // 11 is the generator's starting seed, against which the reseeding test compares.
    explicit FinishResultStateTest(const std::vector<std::string>& rows = kQuietBoard) : board(rows, 11) {}

    void SetUp() override {
        engine::Time::Reset();
        SingletonHelper<MessageDispatcher>::SetInstance(&dispatcher);
        dispatcher.AddReceiver(static_cast<std::int32_t>(SceneMessageKind::EndStage), &receiver);
        // Indexed by building level: entry 3 holds the 15 paid for the level-3 building.
        board.settings.EndBuildingRewardList = {0, 5, 10, kLevel3BuildingReward};
        board.session.Settings.FailedRewardMaterial = kFailedReward;
        board.session.Settings.ClearBuildingRewardList = {0, kClearReward};
        board.session.FieldLevel = 12;
        board.session.TurnUseCount = 9;
        selection.Init(nullptr);
        // These are plain pointers to members of the fixture, which therefore have to outlive the
        // machine's states.
        IngameStateRefs refs;
        refs.Machine = &machine;
        refs.Board = &board.board;
        refs.Gravity = &board.gravity;
        refs.PlayerManager = &players;
        refs.Finder = &board.finder;
        refs.Resolver = &board.resolver;
        refs.RenderManager = &board.render;
        refs.Skills = &board.skills;
        refs.MainUI = &stateUI;
        refs.InputSelection = &selection;
        refs.Session = &board.session;
        refs.Random = &board.random;
        refs.CommandQueue = &queue;
        refs.ResumeStore = &resumeStore;
        factory.Init(refs);
        // The states can be looked up only once Init has made them. A fatal failure in SetUp also
        // keeps the test body from running, so the tests can use both pointers without checking
        // them.
        ASSERT_TRUE(machine.Init(factory));
        finish = dynamic_cast<IngameStateFinishTimeDirect*>(machine.GetState(IngameState::FinishTimeDirect));
        result = dynamic_cast<IngameStateResultGame*>(machine.GetState(IngameState::ResultGame));
        ASSERT_NE(finish, nullptr);
        ASSERT_NE(result, nullptr);
        // These fakes don't travel in the refs, so each state gets them here, before a test enters
        // it.
        finish->BindUI(&finishUI);
        result->Bind(&requests, &flow, &finishUI);
    }
    // The machine is released while everything its states point to still exists. The singleton is
    // then cleared because the dispatcher is a member of this fixture and dies with it; a later
    // test would otherwise find a dangling pointer.
    void TearDown() override {
        machine.Release();
        dispatcher.RemoveReceiver(static_cast<std::int32_t>(SceneMessageKind::EndStage), &receiver);
        SingletonHelper<MessageDispatcher>::SetInstance(nullptr);
        engine::Time::Reset();
    }

    // Adds one round with a single mission. A CurrentCount of 1 makes the stage cleared and 0
    // makes it failed, which decides both the reward and the flag in the request, so it is called
    // before a state is entered.
    void AddRound(bool complete) {
        RoundMissionSet round;
        round.Height = board.board.SizeY;
        MissionEntry mission;
        mission.Setup(1, static_cast<VezidErereBlockType>(1), BlockType::Gimmick, GimmickType::G_VezidErere,
                      PropType::None);
        mission.CurrentCount = complete ? 1 : 0;
        round.Missions.push_back(mission);
        board.session.Rounds.push_back(round);
    }
    // Frames of 1/60 s; with `viewCatchesUp` the board view plays every queued direct within its frame.
    void RunFrames(int frames, bool viewCatchesUp = true) {
        for (int frame = 0; frame < frames; ++frame) {
            // Time moves first, so the tick sees this frame's 1/60 s. The flush comes after the
            // tick, so directs queued in one frame are done before the next one starts.
            engine::Time::BeginFrame(1.0 / 60.0);
            machine.Tick();
            if (viewCatchesUp) {
                board.render.FlushDirects();
            }
        }
    }
    // Into ResultGame and through its stage-end request; the request stays unanswered.
    void RunToStageEnd() {
        machine.ChangeState(IngameState::FinishTimeDirect);
        // Stops at the first request, so Sent has to be empty on entry. The limit of 600 frames,
        // or 10 s, ends the loop if the state gets stuck; Sent then stays empty and the caller's
        // size check fails.
        for (int frame = 0; frame < 600 && requests.Sent.empty(); ++frame) {
            RunFrames(1);
        }
    }
    bool HasLeveledBlock() {
        for (std::int32_t y = 0; y < board.board.SizeY; ++y) {
            for (std::int32_t x = 0; x < board.board.SizeX; ++x) {
                if (board.At(x, y).IsLeveledBlock()) {
                    return true;
                }
            }
        }
        return false;
    }
    // The machine's frames don't tick the dispatcher, so a test calls this before it looks at
    // receiver.Received.
    void DeliverMessages() { dispatcher.Tick(); }

    // Stands still unless a test advances it, which makes the seed taken from it repeatable.
    engine::FakeClock clock{engine::FakeClock::Utc(2026, 3, 14, 9, 26, 53)};
    MessageDispatcher dispatcher;
    EndStageReceiver receiver;
    test::SkillBoardFixture board;
    IngameInputSelection selection;
    IngamePlayerManager players;
    IngameCommandQueue queue;
    FakeStateUI stateUI;
    FakeFinishUI finishUI;
    FakeRequests requests;
    FakeResumeStore resumeStore;
    FakeResultFlow flow;
    IngameStateFactory factory;
    // Declared after the objects its states point to, so it is destroyed before them.
    StageStateMachine machine;
    // Borrowed from the machine in SetUp, not owned by the fixture.
    IngameStateFinishTimeDirect* finish = nullptr;
    IngameStateResultGame* result = nullptr;
};

TEST_F(FinishResultStateTest, EnteringReseedsTheStageGeneratorFromTheClock) {
    AddRound(true);
    machine.ChangeState(IngameState::FinishTimeDirect);
    const std::int32_t firstSeed = board.random.Seed();
    EXPECT_NE(firstSeed, 11);
    EXPECT_TRUE(board.session.IsFinishTime());
    EXPECT_EQ(finish->GetStep(), FinishTimeStep::Setting);

    // Going to ResultGame and back leaves the state and enters it again, which is when the seed is
    // drawn.
    machine.ChangeState(IngameState::ResultGame);
    machine.ChangeState(IngameState::FinishTimeDirect);
    EXPECT_EQ(board.random.Seed(), firstSeed) << "the same clock reading gives the same seed";

    // One millisecond has to be enough for another seed, so the clock reading can't be rounded to
    // seconds.
    clock.Advance(std::chrono::milliseconds(1));
    machine.ChangeState(IngameState::ResultGame);
    machine.ChangeState(IngameState::FinishTimeDirect);
    EXPECT_NE(board.random.Seed(), firstSeed);
}

TEST_F(FinishResultStateTest, ClearedQuietStageCreditsItsRewardAndReachesTheResultAfterTheSettingWait) {
    AddRound(true);
    machine.ChangeState(IngameState::FinishTimeDirect);
    // One frame is enough for the Setting step: it prepares the UI, starts the count to 40 and
    // hands over to FullStepDown.
    RunFrames(1);
    EXPECT_EQ(finishUI.DirectGroup, true);
    EXPECT_TRUE(finishUI.RewardUI);
    EXPECT_EQ(finishUI.RewardCountUps, std::vector<std::int32_t>{kClearReward});
    EXPECT_EQ(finish->GetStep(), FinishTimeStep::FullStepDown);

    RunFrames(60);  // 1.0 s of the 1.2 s wait
    EXPECT_EQ(machine.GetCurrentStateId(), IngameState::FinishTimeDirect);
    // 81 frames in all, or 1.35 s, which is past the wait.
    RunFrames(20);
    EXPECT_EQ(machine.GetCurrentStateId(), IngameState::ResultGame);
    EXPECT_EQ(board.session.RewardMaterial, kClearReward);
    EXPECT_FALSE(finishUI.RewardNoDirect.has_value()) << "the counter jumps only after a skip";
    EXPECT_FALSE(finishUI.SkipButton);
}

TEST_F(FinishResultStateTest, FailedStageCreditsTheFailedRewardAndLeavesForTheFieldWithoutPopup) {
    AddRound(false);
    RunToStageEnd();
    ASSERT_EQ(requests.Sent.size(), 1u);
    // The reference stays valid because no further request is added to the vector.
    const EndRequest& sent = requests.Sent.front();
    EXPECT_FALSE(sent.Cleared);
    EXPECT_EQ(sent.Reward, kFailedReward);

    sent.Answer();
    EXPECT_EQ(flow.Interstitials, 0) << "the routine waits for the end of the frame";
    flow.EndFrame();
    DeliverMessages();
    // A failed stage has no popup and no choice to wait for, so the interstitial and the message
    // to leave both follow from the one end-of-frame routine.
    EXPECT_FALSE(flow.Popup.has_value());
    EXPECT_EQ(flow.Interstitials, 1);
    EXPECT_EQ(receiver.Received, std::vector<EndStageMode>{EndStageMode::ImmediateField});
    EXPECT_TRUE(flow.Restarts.empty());
}

// Runs on the board with one level-3 building, which gives the finish phase something to present
// and therefore something to skip.
class FinishTimeBuildingTest : public FinishResultStateTest {
protected:
    FinishTimeBuildingTest() : FinishResultStateTest(kBoardWithBuilding) {}
};

TEST_F(FinishTimeBuildingTest, BuildingsTurnIntoTheirRewardBeforeTheResult) {
    AddRound(true);
    RunToStageEnd();
    EXPECT_FALSE(HasLeveledBlock());
    // Row 0 is the top one. The building stood at the bottom of column 0, so the three cells above
    // it moved down and the top cell stays empty, with nothing refilled.
    EXPECT_EQ(board.board.GetCell(0, 0)->BlockType, BlockType::Empty) << "the column fell by one";
    ASSERT_EQ(requests.Sent.size(), 1u);
    // 40 for the clear plus 15 for the building gives 55.
    EXPECT_EQ(requests.Sent.front().Reward, kClearReward + kLevel3BuildingReward);
    EXPECT_TRUE(requests.Sent.front().Cleared);
}

TEST_F(FinishTimeBuildingTest, SkipButtonAppearsOnlyAfterItsDelay) {
    AddRound(true);
    machine.ChangeState(IngameState::FinishTimeDirect);
    // With no flush the queued directs never finish, so the phase can't end before the button is
    // due. After 170 frames there is no button; after 190, about 3.2 s, there is one, so the delay
    // lies between the two.
    RunFrames(170, false);  // 2.8 s with the board view never catching up
    EXPECT_FALSE(finishUI.SkipButton);
    EXPECT_FALSE(finishUI.SkipHandler);
    RunFrames(20, false);
    EXPECT_TRUE(finishUI.SkipButton);
    EXPECT_EQ(finishUI.SkipButtonDirects, 1);
    ASSERT_TRUE(finishUI.SkipHandler);
    EXPECT_EQ(machine.GetCurrentStateId(), IngameState::FinishTimeDirect);
}

TEST_F(FinishTimeBuildingTest, SkipStopsThePresentationAndJumpsTheCounterToItsFinalValue) {
    AddRound(true);
    machine.ChangeState(IngameState::FinishTimeDirect);
    // The handler exists only once the delay has passed, so the test has to wait that long before
    // it can skip.
    RunFrames(190, false);
    ASSERT_TRUE(finishUI.SkipHandler);
    ASSERT_TRUE(board.render.IsBusy());

    finishUI.SkipHandler();
    finishUI.SkipHandler();
    EXPECT_TRUE(finish->IsSkipped());
    EXPECT_EQ(finishUI.EffectsDeactivated, 1) << "a second press does nothing";
    // The skip drops the directs already queued and keeps later ones from playing, so the phase no
    // longer depends on the view catching up.
    EXPECT_TRUE(board.render.Pending().empty());
    EXPECT_TRUE(board.render.IsSkippingDirects());
    EXPECT_TRUE(board.session.IsFinishTimeSkipped);
    EXPECT_FALSE(finishUI.SkipButton);

    // Five frames without a flush are enough now, since neither the wait nor the view holds the
    // phase back.
    RunFrames(5, false);
    EXPECT_EQ(machine.GetCurrentStateId(), IngameState::ResultGame);
    EXPECT_FALSE(HasLeveledBlock());
    // A skip shortens only the presentation: the building still pays its 15, and the counter is
    // set straight to 55.
    EXPECT_EQ(finishUI.RewardNoDirect, kClearReward + kLevel3BuildingReward);
    EXPECT_FALSE(board.render.IsSkippingDirects()) << "leaving the phase ends the skip";
}

TEST_F(FinishResultStateTest, StageEndRequestCarriesTheSessionValuesOfItsKind) {
    struct Case {
        StageKind Kind;
        bool Cleared;
    };
    for (const Case c : {Case{StageKind::Normal, true}, Case{StageKind::Normal, false},
                         Case{StageKind::NormalRandom, true}, Case{StageKind::NormalRandom, false}}) {
        // The tens show the stage kind and the units the cleared flag, so a failure names its
        // case.
        SCOPED_TRACE(static_cast<int>(c.Kind) * 10 + c.Cleared);
        requests.Sent.clear();
        // AddRound appends, so without this the rounds of earlier cases would also count towards
        // the cleared flag.
        board.session.Rounds.clear();
        AddRound(c.Cleared);
        board.session.StageKind = c.Kind;
        // Set by hand because the finish phase never ticks here and credits nothing. 33 equals
        // none of the fixture's rewards, so it can come only from the session.
        board.session.RewardMaterial = 33;
        machine.ChangeState(IngameState::ResultGame);
        RunFrames(3);
        // Leaves ResultGame, so the next case enters it afresh and sends its own request.
        machine.ChangeState(IngameState::FinishTimeDirect);

        ASSERT_EQ(requests.Sent.size(), 1u) << "one request however long the state stays";
        const EndRequest& sent = requests.Sent.front();
        EXPECT_EQ(sent.Random, c.Kind == StageKind::NormalRandom);
        EXPECT_EQ(sent.Cleared, c.Cleared);
        EXPECT_EQ(sent.Reward, 33);
        EXPECT_EQ(sent.FieldLevel, c.Kind == StageKind::Normal ? 12 : 0);
        EXPECT_EQ(sent.TurnsUsed, c.Kind == StageKind::Normal ? 9 : 0);
    }
}

TEST_F(FinishResultStateTest, ResultWaitsForTutorialsAndPendingDirects) {
    AddRound(true);
    flow.TutorialRunning = true;
    board.session.RunningDirectCount = 1;
    machine.ChangeState(IngameState::ResultGame);
    RunFrames(3);
    // The two conditions are lifted one at a time: with the directs done, the tutorial alone still
    // holds the request back. One frame after the tutorial ends, the request goes out.
    board.session.RunningDirectCount = 0;
    RunFrames(3);
    EXPECT_TRUE(requests.Sent.empty());
    flow.TutorialRunning = false;
    RunFrames(1);
    EXPECT_EQ(requests.Sent.size(), 1u);
    EXPECT_EQ(result->GetStep(), ResultStep::None);
}

TEST_F(FinishResultStateTest, ClearedStageOpensTheLevelResultWhoseActionsRestartOrLeave) {
    AddRound(true);
    board.session.StageKind = StageKind::NormalRandom;
    board.session.RewardMaterial = 50;
    machine.ChangeState(IngameState::ResultGame);
    RunFrames(1);
    ASSERT_EQ(requests.Sent.size(), 1u);
    requests.Sent.front().Answer();
    // The popup opens in the end-of-frame routine, not inside the answer.
    flow.EndFrame();

    ASSERT_TRUE(flow.Popup.has_value());
    EXPECT_EQ(flow.Popup->Reward, 50);
    EXPECT_EQ(flow.Popup->Bonus, board.session.GetClearBuildingBonus());
    EXPECT_EQ(stateUI.NotBGGroupHide, true);
    EXPECT_EQ(flow.BGTop, false);
    EXPECT_EQ(flow.BGBottom, false);
    EXPECT_EQ(finishUI.DirectGroup, false);
    // On a cleared stage the interstitial waits until the player has chosen a button.
    EXPECT_EQ(flow.Interstitials, 0);

    flow.Popup->Confirm();
    EXPECT_EQ(flow.Interstitials, 1);
    EXPECT_EQ(flow.Restarts, std::vector<StageKind>{StageKind::NormalRandom});

    // Messages are delivered only after both buttons were pressed, so the single entry received
    // also shows that Confirm restarts the stage without sending one.
    flow.Popup->Cancel();
    DeliverMessages();
    EXPECT_EQ(flow.Interstitials, 2);
    EXPECT_EQ(receiver.Received, std::vector<EndStageMode>{EndStageMode::ImmediateField});
}

// The end of a won or lost stage is granted and saved by the time its request is answered: only then does
// the resume record go, so a kill at any moment of the end either plays it again or finds it saved.
TEST_F(FinishResultStateTest, TheResumeRecordGoesOnlyOnceTheStageEndIsAnswered) {
    for (const bool cleared : {true, false}) {
        SCOPED_TRACE(cleared ? "cleared" : "failed");
        // Has to be emptied before RunToStageEnd, which would otherwise see the previous pass's
        // request and run no frame.
        requests.Sent.clear();
        resumeStore.Clears = 0;
        board.session.Rounds.clear();
        AddRound(cleared);
        RunToStageEnd();
        ASSERT_EQ(requests.Sent.size(), 1u);
        EXPECT_EQ(resumeStore.Clears, 0);
        requests.Sent.front().Answer();
        // The record goes inside the answer itself, before the end-of-frame routine has run.
        EXPECT_EQ(resumeStore.Clears, 1);
        flow.EndFrame();
        // Ends the pass without a state, so the second one enters FinishTimeDirect from scratch.
        machine.ChangeState(IngameState::None);
    }
}

TEST_F(FinishResultStateTest, AnswerAfterTheStateIsGoneDoesNothing) {
    AddRound(true);
    machine.ChangeState(IngameState::ResultGame);
    RunFrames(1);
    ASSERT_EQ(requests.Sent.size(), 1u);
    // The request still holds the callback after the state is gone, so the callback has to notice
    // that and not touch the state. TearDown releases the machine a second time, which Release has
    // to allow.
    machine.Release();
    requests.Sent.front().Answer();
    flow.EndFrame();
    EXPECT_FALSE(flow.Popup.has_value());
    EXPECT_EQ(flow.Interstitials, 0);
}

}  // namespace
}  // namespace kx
