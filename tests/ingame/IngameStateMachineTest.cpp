/*
 * Drives the stage's state machine frame by frame with scripted states and counts how often each
 * is entered, stepped and left. A factory builds one probe per state, hands it to the machine and
 * keeps a raw pointer, through which tests script a step and read the counters. Each frame
 * advances the engine's global clock and then ticks the machine. The tests cover when a state
 * hands over, how many steps fit in a frame, what holds steps back, and which requests and queries
 * work in which state.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "board/BoardModel.h"
#include "board/directs/HeadlessRenderManager.h"
#include "board/directs/NoticeDirectData.h"
#include "engine/Time.h"
#include "ingame/commands/IngameCommandQueue.h"
#include "ingame/session/IngameSessionInfo.h"
#include "ingame/states/IInputIdleRequests.h"
#include "ingame/states/IngameStateBase.h"
#include "ingame/states/IngameStateFactory.h"
#include "ingame/states/IngameStateParam.h"
#include "ingame/states/StageStateMachine.h"

namespace kx {
namespace {

// Seconds per frame before time scaling. Waits in the tests lie between multiples of it, such as
// 0.25 between 0.2 and 0.3, so float rounding can't move the frame in which they end.
constexpr double kFrame = 0.1;

// A state whose steps the test scripts; it counts what the machine does with it.
class ProbeState final : public IngameStateBase, public IInputIdleRequests {
public:
    // When left empty, a step does nothing and the state never finishes, so its step count shows
    // the machine's own limit.
    std::function<void(ProbeState&)> OnStepDo;
    int Steps = 0;
    int Enters = 0;
    int Exits = 0;
    int SrcSelects = 0;
    int Swaps = 0;

    // Lets the test's lambdas, which stand outside the class, set the wait through the state they
    // are given.
    void SetWaitFromTest(float seconds) { SetWait(seconds); }

    void SwapBlock(std::uint32_t, std::uint32_t) override { ++Swaps; }
    void SrcSelectSwapBlock(std::uint32_t) override { ++SrcSelects; }
    // The requests from here on do nothing, because no test counts them.
    void SelectBlock(std::uint32_t) override {}
    void SelectItem(std::uint32_t) override {}
    void CancelSelectBlockMode() override {}
    void RequestSwap(BoardPoint, BoardPoint) override {}
    void ExecuteItem(std::uint32_t, BoardPoint, BoardPoint) override {}
    void SelectSkillByGoldBox(std::int32_t) override {}

protected:
    bool OnInit() override { return true; }
    void OnRelease() override {}
    // Accepts whatever it is given; a parameter of the wrong kind is turned away in Enter before
    // this is called, so Enters stays unchanged then.
    bool OnEnter(const IngameStateParam*) override {
        ++Enters;
        return true;
    }
    void OnExit() override { ++Exits; }
    void OnStep() override {
        ++Steps;
        // Calling an empty std::function throws, so unscripted probes must skip the call.
        if (OnStepDo) {
            OnStepDo(*this);
        }
    }
};

class ProbeFactory final : public IngameStateFactory {
public:
    // Indexed by the state's number and not owning: the pointers hold only as long as the machine
    // keeps the states.
    std::array<ProbeState*, kIngameStateCount> Made{};

    std::unique_ptr<IngameStateBase> Create(IngameState state) override {
        auto probe = std::make_unique<ProbeState>();
        // The pointer has to be taken before the move below, which leaves probe null.
        Made[static_cast<std::size_t>(state)] = probe.get();
        return InitState(std::move(probe), state);
    }
};

class IngameStateMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is global, so each test starts and ends with a reset; otherwise a time scale
        // set by one test would slow or stop the next.
        engine::Time::Reset();
        board.Setup(3, 3, false);
        render.Init(&board);
        render.SetHeadless(false);
        IngameStateRefs refs;
        refs.Machine = &machine;
        refs.Board = &board;
        refs.RenderManager = &render;
        refs.Session = &session;
        refs.CommandQueue = &queue;
        // The factory needs its references before the machine is initialised, since that is when
        // the machine has the states created. The tests rely on Made being filled from then on.
        factory.Init(refs);
        ASSERT_TRUE(machine.Init(factory));
    }
    void TearDown() override {
        machine.Release();
        // Drops a direct that MakeBusy queued and that no test plays to its end.
        render.FlushDirects();
        engine::Time::Reset();
    }

    // Dereferences without a check, so it may be used only between SetUp and the machine's
    // release.
    ProbeState& Probe(IngameState state) { return *factory.Made[static_cast<std::size_t>(state)]; }
    void Frame() {
        // The frame must begin before the tick, so that the tick sees this frame's time step.
        engine::Time::BeginFrame(kFrame);
        machine.Tick();
    }
    // Queues a direct that stays pending, which makes the presentation count as busy for the rest
    // of the test.
    void MakeBusy() { render.EnqueueDirect(render.GetDirectData<DirectGameWinData>()); }

    BoardModel board;
    HeadlessRenderManager render;
    IngameSessionInfo session;
    IngameCommandQueue queue;
    ProbeFactory factory;
    // Declared last and so destroyed first, while the board, session and queue that its states
    // point to still exist.
    StageStateMachine machine;
};

TEST_F(IngameStateMachineTest, FinishedStateHandsOverNextFrameAndSuccessorStepsTheFrameAfter) {
    Probe(IngameState::StartTurn).OnStepDo = [](ProbeState& s) {
        // The successor is named before finishing; the machine looks at it in the next frame.
        s.SetNext(IngameState::ProcessBlockLoop);
        s.Finish();
    };
    machine.ChangeState(IngameState::StartTurn);
    // Finishing ends the steps of this frame after the first one, but the state stays current
    // until the next frame.
    Frame();
    EXPECT_EQ(Probe(IngameState::StartTurn).Steps, 1);
    EXPECT_EQ(machine.GetCurrentStateId(), IngameState::StartTurn);

    // This frame is spent on the handover alone: one exit and one enter, with no step for the
    // successor.
    Frame();
    EXPECT_EQ(machine.GetCurrentStateId(), IngameState::ProcessBlockLoop);
    EXPECT_EQ(Probe(IngameState::StartTurn).Exits, 1);
    EXPECT_EQ(Probe(IngameState::ProcessBlockLoop).Enters, 1);
    EXPECT_EQ(Probe(IngameState::ProcessBlockLoop).Steps, 0);

    Frame();
    EXPECT_EQ(Probe(IngameState::ProcessBlockLoop).Steps, IngameStateMachine::kMaxStepsPerFrame);
}

struct StepsPerFrameCase {
    IngameState State;
    int Expected;
};

class StepsPerFrameTest : public IngameStateMachineTest,
                          public ::testing::WithParamInterface<StepsPerFrameCase> {};

// The probe never finishes, so the count is the machine's limit for that state: ten steps for some
// states, one for those such as InputIdle and EndGame.
TEST_P(StepsPerFrameTest, StateStepsAtMostItsShareOfAFrame) {
    machine.ChangeState(GetParam().State);
    Frame();
    EXPECT_EQ(Probe(GetParam().State).Steps, GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(States, StepsPerFrameTest,
                         ::testing::Values(StepsPerFrameCase{IngameState::PreStartTurn, 10},
                                           StepsPerFrameCase{IngameState::ProcessBlockLoop, 10},
                                           StepsPerFrameCase{IngameState::FinishTimeDirect, 10},
                                           StepsPerFrameCase{IngameState::StartGame, 1},
                                           StepsPerFrameCase{IngameState::InputIdle, 1},
                                           StepsPerFrameCase{IngameState::EndGame, 1},
                                           StepsPerFrameCase{IngameState::ResultGame, 1}));

TEST_F(IngameStateMachineTest, DirectChangesGoOnInTheSameFrameUntilInputIdle) {
    Probe(IngameState::EndTurn).OnStepDo = [this](ProbeState& s) {
        machine.GoPreStartTurn();
        // Finishing without SetNext does not stop the machine here, because the step has already
        // changed the state directly.
        s.Finish();
    };
    Probe(IngameState::PreStartTurn).OnStepDo = [this](ProbeState& s) {
        machine.TryGoInputIdle();
        s.Finish();
    };
    machine.ChangeState(IngameState::EndTurn);
    Frame();
    EXPECT_EQ(machine.GetCurrentStateId(), IngameState::InputIdle);
    EXPECT_EQ(Probe(IngameState::PreStartTurn).Steps, 1);
    // InputIdle is entered in the same frame but waits for the next one to step, which ends the
    // chain.
    EXPECT_EQ(Probe(IngameState::InputIdle).Steps, 0);
    Frame();
    EXPECT_EQ(Probe(IngameState::InputIdle).Steps, 1);
}

TEST_F(IngameStateMachineTest, StatesAfterADirectChangeShareTheFramesTenSteps) {
    Probe(IngameState::StartGame).OnStepDo = [this](ProbeState& s) {
        machine.TryGoPreStartTurn();
        s.Finish();
    };
    machine.ChangeState(IngameState::StartGame);
    Frame();
    EXPECT_EQ(Probe(IngameState::StartGame).Steps, 1);
    // The frame's budget is shared: one step of StartGame leaves 10 - 1 = 9 for its successor.
    EXPECT_EQ(Probe(IngameState::PreStartTurn).Steps, IngameStateMachine::kMaxStepsPerFrame - 1);
}

TEST_F(IngameStateMachineTest, WaitHoldsStepsUntilElapsedTimeReachesIt) {
    // The wait is set anew in each step, always to 0.25, so only elapsed time decides when it
    // stops holding.
    Probe(IngameState::StartTurn).OnStepDo = [](ProbeState& s) { s.SetWaitFromTest(0.25f); };
    machine.ChangeState(IngameState::StartTurn);
    Frame();  // elapsed 0.1: the first step sets the wait
    Frame();  // 0.2
    EXPECT_EQ(Probe(IngameState::StartTurn).Steps, 1);
    Frame();  // 0.3: elapsed is not reset by a step, so the same wait no longer holds the state at all
    EXPECT_EQ(Probe(IngameState::StartTurn).Steps, 1 + IngameStateMachine::kMaxStepsPerFrame);
}

TEST_F(IngameStateMachineTest, PauseKeepsElapsedAtZero) {
    machine.ChangeState(IngameState::StartTurn);
    // At scale 0 a frame adds no time. The first step runs because the wait is still 0; from then
    // on elapsed 0 stays below 0.05.
    engine::Time::SetTimeScale(0.0f);
    Probe(IngameState::StartTurn).OnStepDo = [](ProbeState& s) { s.SetWaitFromTest(0.05f); };
    Frame();
    EXPECT_EQ(Probe(IngameState::StartTurn).Steps, 1) << "wait 0 still steps while paused";
    for (int i = 0; i < 5; ++i) {
        Frame();
    }
    EXPECT_EQ(Probe(IngameState::StartTurn).Steps, 1);
    EXPECT_FLOAT_EQ(Probe(IngameState::StartTurn).GetElapsed(), 0.0f);
    engine::Time::SetTimeScale(1.0f);
    // One unpaused frame brings elapsed to 0.1, past the wait, and the full ten steps run on top
    // of the first.
    Frame();
    EXPECT_EQ(Probe(IngameState::StartTurn).Steps, 1 + IngameStateMachine::kMaxStepsPerFrame);
}

TEST_F(IngameStateMachineTest, BusyPresentationHoldsStepsUnlessFinishTimeWasSkipped) {
    machine.ChangeState(IngameState::StartTurn);
    MakeBusy();
    Frame();
    EXPECT_EQ(Probe(IngameState::StartTurn).Steps, 0);

    // The direct is still queued; the flag alone lifts the hold.
    session.IsFinishTimeSkipped = true;
    Frame();
    EXPECT_EQ(Probe(IngameState::StartTurn).Steps, IngameStateMachine::kMaxStepsPerFrame);
}

TEST_F(IngameStateMachineTest, ReplayNeverSetsAWait) {
    // In this mode a wait of 5 seconds is ignored and stays 0, so all ten steps run in the first
    // frame instead of one.
    queue.Mode = StartMode::LoadLastStage;
    Probe(IngameState::StartTurn).OnStepDo = [](ProbeState& s) { s.SetWaitFromTest(5.0f); };
    machine.ChangeState(IngameState::StartTurn);
    Frame();
    EXPECT_EQ(Probe(IngameState::StartTurn).Steps, IngameStateMachine::kMaxStepsPerFrame);
    EXPECT_FLOAT_EQ(Probe(IngameState::StartTurn).GetWait(), 0.0f);
}

TEST_F(IngameStateMachineTest, FinishingWithoutSuccessorStopsTheMachineButNotThePlayClock) {
    Probe(IngameState::StartTurn).OnStepDo = [](ProbeState& s) { s.Finish(); };
    machine.ChangeState(IngameState::StartTurn);
    Frame();
    // The second frame leaves the finished state and, with no successor named, ends with no
    // current state.
    Frame();
    EXPECT_EQ(machine.GetCurrentState(), nullptr);
    EXPECT_EQ(Probe(IngameState::StartTurn).Exits, 1);
    const float before = machine.GetPlayTime();
    Frame();
    EXPECT_FLOAT_EQ(machine.GetPlayTime(), before + static_cast<float>(kFrame));
}

TEST_F(IngameStateMachineTest, ChangeToTheCurrentStateIsRefused) {
    machine.ChangeState(IngameState::InputIdle);
    // A refused change has no side effects: the state is neither left nor entered again.
    EXPECT_FALSE(machine.ChangeState(IngameState::InputIdle));
    EXPECT_EQ(Probe(IngameState::InputIdle).Enters, 1);
    EXPECT_FALSE(machine.ChangeState(IngameState::None));
}

TEST_F(IngameStateMachineTest, StateRefusesAParameterOfAnotherState) {
    const InputIdleParam param;
    // Enter is called on the state itself, so the check proves to be the state's own and not the
    // machine's.
    EXPECT_FALSE(Probe(IngameState::StartTurn).Enter(&param));
    EXPECT_EQ(Probe(IngameState::StartTurn).Enters, 0);
    EXPECT_TRUE(Probe(IngameState::InputIdle).Enter(&param));
}

TEST_F(IngameStateMachineTest, SwapSourceIsDroppedOnceTheStageEnds) {
    ProbeState& idle = Probe(IngameState::InputIdle);
    for (IngameState state : {IngameState::InputIdle, IngameState::EndTurn, IngameState::EndGame,
                              IngameState::FinishTimeDirect, IngameState::ResultGame}) {
        machine.ChangeState(state);
        // Both requests go to the InputIdle state even when another one is current. The source
        // selection gets through only in InputIdle and EndTurn, hence 2, while the swap gets
        // through in all five states.
        machine.SrcSelectSwapBlock(1);
        machine.SwapBlock(1, 2);
    }
    EXPECT_EQ(idle.SrcSelects, 2);
    EXPECT_EQ(idle.Swaps, 5);
}

TEST_F(IngameStateMachineTest, InputIdleAndBeforeGameEndQueries) {
    // With no current state at all, the machine already counts as idle for input.
    EXPECT_TRUE(machine.IsInputIdle());
    machine.ChangeState(IngameState::InputIdle);
    EXPECT_TRUE(machine.IsInputIdle());
    EXPECT_TRUE(machine.IsBeforeGameEnd());
    // Block select mode turns off both queries although the current state is still InputIdle.
    session.IsBlockSelectMode = true;
    EXPECT_FALSE(machine.IsInputIdle());
    EXPECT_FALSE(machine.IsBeforeGameEnd());
    session.IsBlockSelectMode = false;
    machine.ChangeState(IngameState::EndTurn);
    EXPECT_FALSE(machine.IsInputIdle());
    EXPECT_TRUE(machine.IsBeforeGameEnd());
    EXPECT_FALSE(machine.IsEnding());
    machine.ChangeState(IngameState::EndGame);
    EXPECT_FALSE(machine.IsBeforeGameEnd());
    EXPECT_TRUE(machine.IsEnding());
    // Reset leaves the current state properly, so its exit is counted, and selects no other.
    machine.Reset();
    EXPECT_EQ(machine.GetCurrentState(), nullptr);
    EXPECT_EQ(Probe(IngameState::EndGame).Exits, 1);
}

TEST_F(IngameStateMachineTest, PlayClockRunsOnScaledTime) {
    machine.SetPlayTime(12);
    engine::Time::SetTimeScale(0.5f);
    // No state has been entered, yet the clock runs: 12 + 0.1 * 0.5 = 12.05.
    Frame();
    EXPECT_FLOAT_EQ(machine.GetPlayTime(), 12.05f);
}

}  // namespace
}  // namespace kx
