/*
 * Drives coroutine routines through the engine's frames and checks when they resume, how they stop
 * and what they cost. Tests start a routine on a host component, advance frames with Step, then
 * compare frame numbers, logged phases or plain counters. A routine runs up to its first wait
 * inside the start call, so counters already stand at one before any frame has passed. Small
 * wrapper routines turn each kind of wait into a nested routine, which lets one parameterized test
 * cover them alike.
 */
#include <gtest/gtest.h>

#include <functional>

#include "EngineFixture.h"
#include "engine/Destroy.h"
#include "engine/Log.h"
#include "tests/support/AllocationCounter.h"

namespace engine::testing {
namespace {

// Owns routines for the tests.
class Host : public Cloneable<Host> {};

class RoutineTest : public EngineFixture {
protected:
    // Makes a new node on each call, so two hosts own separate routines and can be stopped or
    // destroyed apart.
    Host& MakeHost() { return *Node::Create("host")->AddComponent<Host>(); }
    // The frame (counted from the start call at frame 0) in which each step of the routine ran.
    std::vector<std::int64_t> marks;
    void Mark() { marks.push_back(Time::GetFrameCount()); }
};

// Both functions are taken by value and so live in the coroutine's own frame; references to the
// caller's temporaries would dangle after the first suspension. The nested routine is made only
// after the first mark.
Routine Waits(std::function<void()> mark, std::function<Routine()> wait) {
    mark();
    co_await wait();
    mark();
}

// The three overloads give each wait kind the same return type, so a WaitCase can hold any of
// them.
Routine OneWait(WaitNextFrame) {
    co_await WaitNextFrame{};
}
Routine OneWait(WaitEndOfFrame) {
    co_await WaitEndOfFrame{};
}
Routine OneWait(WaitSeconds w) {
    co_await w;
}

struct WaitCase {
    const char* name;
    // Makes a fresh routine for the test instead of holding one that is already under way.
    std::function<Routine()> wait;
    int framesBeforeStart;
    // Frames between the two marks. One second at 0.25 s a frame gives 4; zero seconds still costs
    // a frame; a nested routine that never waits gives 0, as it ends inside the start call.
    std::int64_t resumedFrame;
};

class RoutineWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, ResumesInTheExpectedFrame) {
    Host& host = MakeHost();
    Step(GetParam().framesBeforeStart);
    host.StartRoutine(Waits([this] { Mark(); }, GetParam().wait));
    ASSERT_GE(marks.size(), 1u) << "the first step runs inside the start call";
    // Eight frames go past the longest case, which needs 4, so a second mark that never comes
    // shows up as a wrong count.
    Step(8);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[1] - marks[0], GetParam().resumedFrame);
}

// Frames step by 0.25 s; a routine started between frames counts from the frame just ended.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RoutineWaitTest,
    ::testing::Values(WaitCase{"NextFrame", [] { return OneWait(WaitNextFrame{}); }, 1, 1},
                      WaitCase{"EndOfFrame", [] { return OneWait(WaitEndOfFrame{}); }, 1, 1},
                      WaitCase{"OneSecond", [] { return OneWait(WaitSeconds{1.0f}); }, 1, 4},
                      WaitCase{"ZeroSeconds", [] { return OneWait(WaitSeconds{0.0f}); }, 1, 1},
                      WaitCase{"NestedTwoFrames",
                               [] {
                                   // The lambda captures nothing, so the coroutine needs nothing
                                   // from the closure object, which is gone once the call returns.
                                   return []() -> Routine {
                                       co_await OneWait(WaitNextFrame{});
                                       co_await OneWait(WaitNextFrame{});
                                   }();
                               },
                               1, 2},
                      WaitCase{"NestedWithoutWait", [] { return []() -> Routine { co_return; }(); }, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Marks the frame phase in which each wait kind resumes, started from Update.
class PhaseProbe : public Cloneable<PhaseProbe> {
public:
    explicit PhaseProbe(std::vector<std::string>* log) : log_(log) {}
    void Update() override {
        log_->push_back("Update");
        // Update runs each frame; without this flag the second frame would start another pair of
        // routines and lengthen the log.
        if (!started_) {
            started_ = true;
            StartRoutine(EndOfThisFrame());
            StartRoutine(NextFrame());
        }
    }
    void LateUpdate() override { log_->push_back("LateUpdate"); }

private:
    Routine EndOfThisFrame() {
        co_await WaitEndOfFrame{};
        log_->push_back("EndOfFrame");
    }
    Routine NextFrame() {
        co_await WaitNextFrame{};
        log_->push_back("NextFrame");
    }
    std::vector<std::string>* log_;
    bool started_ = false;
};

TEST_F(RoutineTest, WaitsResumeInTheirPhases) {
    Node::Create("n")->AddComponent<PhaseProbe>(&log);
    Step(2);
    // Frame one gives Update, LateUpdate, EndOfFrame. In frame two the next-frame wait resumes
    // after Update and before LateUpdate, and no second EndOfFrame follows because that routine
    // has ended.
    EXPECT_EQ(log, (std::vector<std::string>{"Update", "LateUpdate", "EndOfFrame", "Update", "NextFrame",
                                             "LateUpdate"}));
}

TEST_F(RoutineTest, SecondsStandStillWhileTimeScaleIsZero) {
    Host& host = MakeHost();
    Step();
    Time::SetTimeScale(0.0f);
    auto handle = host.StartRoutine(OneWait(WaitSeconds{0.5f}));
    Step(10);
    EXPECT_TRUE(handle.IsRunning());
    Time::SetTimeScale(1.0f);
    // Two frames of 0.25 s make up the whole 0.5 s, so the ten frozen frames counted for nothing.
    Step(2);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, AwaitsAnAsyncOperationUntilItIsDone) {
    Host& host = MakeHost();
    auto operation = std::make_shared<AsyncResult<int>>();
    int got = 0;
    // State comes in as parameters, which are copied into the coroutine frame. Captures would stay
    // in the temporary closure and be gone when the routine resumes.
    host.StartRoutine([](std::shared_ptr<AsyncResult<int>> op, int* out) -> Routine {
        auto done = co_await op;
        *out = done->Get();
    }(operation, &got));
    Step(3);
    EXPECT_EQ(got, 0);
    // Completing the operation resumes the waiting routine inside this call; the value is there
    // with no further frame.
    operation->Complete(42);
    EXPECT_EQ(got, 42);
}

// Counts before it waits: one step in the start call, then one for each frame it is resumed in.
Routine Forever(int* steps) {
    while (true) {
        ++*steps;
        co_await WaitNextFrame{};
    }
}

TEST_F(RoutineTest, StopsByHandleByOwnerAndWithTheOwner) {
    Host& host = MakeHost();
    int a = 0, b = 0, c = 0;
    auto first = host.StartRoutine(Forever(&a));
    host.StartRoutine(Forever(&b));
    Step();
    host.StopRoutine(first);
    Step();
    // One step at the start and one in the first frame, then the handle was stopped. The other
    // routine ran in the second frame too, which makes 3.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);
    host.StopAllRoutines();
    Step();
    EXPECT_EQ(b, 3);

    Host& other = MakeHost();
    auto third = other.StartRoutine(Forever(&c));
    // Destroys the component alone, not its node; that is enough to end the routine it owns.
    DestroyImmediate(&other);
    Step();
    EXPECT_EQ(c, 1);
    EXPECT_FALSE(third.IsRunning());
    EXPECT_EQ(engine.GetRoutines().RunningCount(), 0u);
}

TEST_F(RoutineTest, DeactivatingTheNodeStopsItsRoutinesAndInactiveNodesRefuseNew) {
    Host& host = MakeHost();
    int steps = 0;
    auto handle = host.StartRoutine(Forever(&steps));
    host.GetNode().SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    std::string logged;
    Log::SetSink([&](LogLevel, std::string_view message) { logged = message; });
    // A refused start does not run even the first step, which is why the counter below is still 1.
    EXPECT_FALSE(host.StartRoutine(Forever(&steps)).IsRunning());
    // The sink refers to a local string, so it has to be taken out before the test returns.
    Log::SetSink({});
    EXPECT_NE(logged.find("not active"), std::string::npos);
    EXPECT_EQ(steps, 1);
}

TEST_F(RoutineTest, StoppingAParentStopsTheNestedRoutine) {
    Host& host = MakeHost();
    int inner = 0;
    auto handle = host.StartRoutine([](int* steps) -> Routine { co_await Forever(steps); }(&inner));
    Step(2);
    host.StopRoutine(handle);
    Step(2);
    // One step at the start and two in the frames before the stop. The handle names the outer
    // routine, yet the inner one stands still as well.
    EXPECT_EQ(inner, 3);
}

TEST_F(RoutineTest, RoutineMayDestroyItsOwnNode) {
    Host& host = MakeHost();
    Ref<Node> node(&host.GetNode());
    host.StartRoutine([](Node* self) -> Routine {
        co_await WaitNextFrame{};
        // The routine is still executing when its owner goes, so its frame has to last until the
        // next co_await; after that it must not be resumed.
        DestroyImmediate(self);
        co_await WaitNextFrame{};
        ADD_FAILURE() << "resumed after its owner was destroyed";
    }(&host.GetNode()));
    Step(3);
    EXPECT_FALSE(node);
}

TEST_F(RoutineTest, ExceptionStopsOnlyThatRoutine) {
    Host& host = MakeHost();
    Log::SetSink([](LogLevel, std::string_view) {});
    auto handle = host.StartRoutine([]() -> Routine {
        co_await WaitNextFrame{};
        // Thrown while Step is resuming the routine. An exception that left Step would fail the
        // test, so it has to be caught on the way.
        throw std::runtime_error("boom");
    }());
    Step(2);
    Log::SetSink({});
    EXPECT_FALSE(handle.IsRunning());
}

// Waits of every kind, nested, and a few at once: what the presentation starts every move.
Routine Round(int* ended) {
    co_await WaitNextFrame{};
    co_await OneWait(WaitEndOfFrame{});
    co_await WaitSeconds{0.5f};
    ++*ended;
}

// A routine that makes room for many more while its phase resumes the others of the frame (as a stage's
// presentation does when a replay ends inside a routine).
Routine ReserveOnResume(int* resumed, bool endOfFrame) {
    if (endOfFrame) {
        co_await WaitEndOfFrame{};
    } else {
        co_await WaitNextFrame{};
    }
    // Runs in the middle of a phase. If making room moves the stored routines, a reference or
    // iterator that the phase still held into the old storage would be stale.
    Engine::Current()->GetRoutines().Reserve(4096);
    ++*resumed;
}

Routine CountOnResume(int* resumed, bool endOfFrame) {
    if (endOfFrame) {
        co_await WaitEndOfFrame{};
    } else {
        co_await WaitNextFrame{};
    }
    ++*resumed;
}

TEST_F(RoutineTest, RoomMadeByAResumedRoutineLeavesTheOthersOfItsPhaseToResume) {
    for (const bool endOfFrame : {false, true}) {
        Host& host = MakeHost();
        int resumed = 0;
        // Started ahead of the counting routines, so that they are still waiting for their turn
        // when the room is made.
        host.StartRoutine(ReserveOnResume(&resumed, endOfFrame));
        for (int i = 0; i < 5; ++i) {
            host.StartRoutine(CountOnResume(&resumed, endOfFrame));
        }
        Step(2);
        // The reserving routine and the five counting ones make 6; a smaller number means some
        // were passed over.
        EXPECT_EQ(resumed, 6) << (endOfFrame ? "end of frame" : "next frame");
    }
}

TEST_F(RoutineTest, ARoundOfRoutinesLikeTheLastAllocatesNothing) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "sanitizer builds give every routine's memory straight back to the heap";
#endif
    Host& host = MakeHost();
    int ended = 0;
    const auto round = [&] {
        for (int i = 0; i < 3; ++i) {
            host.StartRoutine(Round(&ended));
        }
        // Six frames are enough for each wait of a round to end, so no routine is carried over
        // into the next round.
        Step(6);
    };
    // The first round may allocate; it leaves behind the memory that the second one has to manage
    // with.
    round();
    const long before = kx::testsupport::AllocationCount();
    round();
    EXPECT_EQ(kx::testsupport::AllocationCount() - before, 0);
    // Three routines in each of two rounds. Without this check, a second round that started
    // nothing would also count zero allocations.
    EXPECT_EQ(ended, 6);
}

}  // namespace
}  // namespace engine::testing
