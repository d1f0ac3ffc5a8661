/*
 * Tests a stack of input handlers in two ways. The stack and dispatch tests call Dispatch()
 * directly and read the order of the answers from a shared log, with no engine involved. The frame
 * tests put the helper on a node and press the back key through the engine's input, so they also
 * cover the per-frame polling and the pause state.
 */
#include "app/core/input/KXInputHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Node.h"
#include "engine/ui/Input.h"
#include "tests/app/core/InputTestHandlers.h"

namespace kx {
namespace {

using testing::RecordingHandler;

// The three handlers consume nothing, so a single dispatch walks the whole stack and the log shows
// its order, top first.
class InputHelperStackTest : public ::testing::Test {
protected:
    // The handlers keep a reference to this log, so it has to be declared before them and outlive
    // them.
    std::vector<std::string> log;
    RecordingHandler a{"a", log, false};
    RecordingHandler b{"b", log, false};
    RecordingHandler c{"c", log, false};
    KXInputHelper helper;

    std::vector<std::string> Order() {
        log.clear();
        helper.Dispatch(InputEventKind::Escape);
        return log;
    }
};

TEST_F(InputHelperStackTest, OffersTheEventFromTheTopDown) {
    helper.AddLast(&a);
    helper.AddLast(&b);
    // AddFirst puts "c" under both earlier entries, so it is asked last although it was added
    // last.
    helper.AddFirst(&c);
    EXPECT_EQ(Order(), (std::vector<std::string>{"b", "a", "c"}));
}

TEST_F(InputHelperStackTest, AddLastMovesAMiddleEntryToTheTop) {
    helper.AddLast(&a);
    helper.AddLast(&b);
    helper.AddLast(&c);
    helper.AddLast(&b);
    // A count of 3 rather than 4 shows that the second AddLast moved "b" and did not add it twice.
    EXPECT_EQ(helper.Count(), 3);
    EXPECT_EQ(Order(), (std::vector<std::string>{"b", "c", "a"}));
}

TEST_F(InputHelperStackTest, AddBeforeInsertsJustBelowTheTarget) {
    helper.AddLast(&a);
    helper.AddLast(&b);
    EXPECT_TRUE(helper.AddBefore(&b, &c));
    EXPECT_EQ(Order(), (std::vector<std::string>{"b", "c", "a"}));
}

TEST_F(InputHelperStackTest, AddBeforeAMissingTargetChangesNothing) {
    helper.AddLast(&a);
    // "a" is already on the stack here. Taking it out before looking for the missing target would
    // lose it, which the final order check would reveal.
    EXPECT_FALSE(helper.AddBefore(&b, &a));
    EXPECT_FALSE(helper.AddBefore(&b, &c));
    EXPECT_EQ(Order(), (std::vector<std::string>{"a"}));
}

TEST_F(InputHelperStackTest, RemoveAndClear) {
    helper.AddLast(&a);
    helper.AddLast(&b);
    // Removing a handler that was never added must leave the others as they are.
    helper.Remove(&c);
    helper.Remove(&a);
    EXPECT_EQ(Order(), (std::vector<std::string>{"b"}));
    helper.Clear();
    EXPECT_EQ(helper.Count(), 0);
    EXPECT_FALSE(helper.Dispatch(InputEventKind::Escape));
}

TEST(InputHelperDispatchTest, StopsAtTheFirstConsumer) {
    std::vector<std::string> log;
    RecordingHandler bottom{"bottom", log, true};
    RecordingHandler middle{"middle", log, true};
    RecordingHandler top{"top", log, false};
    KXInputHelper helper;
    helper.AddLast(&bottom);
    helper.AddLast(&middle);
    helper.AddLast(&top);
    EXPECT_TRUE(helper.Dispatch(InputEventKind::Escape));
    // "bottom" would consume the event too, but it is never asked because "middle" has already
    // stopped the walk.
    EXPECT_EQ(log, (std::vector<std::string>{"top", "middle"}));
}

// The top handler closes the one below it, as a popup closing its parent would.
class RemovingHandler : public InputEventHandler {
public:
    RemovingHandler(KXInputHelper& helper, InputEventHandler& victim) : helper_(helper), victim_(victim) {}
    bool OnInputEvent(InputEventKind) override {
        helper_.Remove(&victim_);
        return false;
    }

private:
    KXInputHelper& helper_;
    InputEventHandler& victim_;
};

TEST(InputHelperDispatchTest, SkipsAHandlerRemovedDuringTheDispatch) {
    std::vector<std::string> log;
    RecordingHandler bottom{"bottom", log, false};
    RecordingHandler removed{"removed", log, true};
    KXInputHelper helper;
    RemovingHandler top{helper, removed};
    helper.AddLast(&bottom);
    helper.AddLast(&removed);
    helper.AddLast(&top);
    // The removed handler would have returned true, so the false result as well as the log proves
    // that it was skipped while the walk went on to "bottom".
    EXPECT_FALSE(helper.Dispatch(InputEventKind::Escape));
    EXPECT_EQ(log, (std::vector<std::string>{"bottom"}));
}

class InputHelperFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.SetInputHook([] { engine::ui::Input::BeginFrame(); });
        helper = engine::Node::Create("InputHelper")->AddComponent<KXInputHelper>();
        helper->AddLast(&handler);
        frames.Step();
    }
    void TearDown() override { frames.Step(); }

    engine::Engine engine;
    engine::HeadlessBackend frames{engine};
    std::vector<std::string> log;
    RecordingHandler handler{"handler", log, true};
    KXInputHelper* helper = nullptr;
};

TEST_F(InputHelperFrameTest, ABackKeyReleaseReachesTheStackOnce) {
    engine::ui::Input::PressBackKey();
    // Three frames are run so that a release reported again in a later frame would add a second
    // log entry.
    frames.Step(3);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(InputHelperFrameTest, NothingWhileTheApplicationIsPaused) {
    engine.SendApplicationPause(true);
    engine::ui::Input::PressBackKey();
    frames.Step();
    EXPECT_TRUE(log.empty());
    engine.SendApplicationPause(false);
    engine::ui::Input::PressBackKey();
    frames.Step();
    // One entry, not two: the press made during the pause is dropped, not kept for delivery after
    // the resume.
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(InputHelperFrameTest, AnEmptyStackIgnoresTheBackKey) {
    helper->Clear();
    engine::ui::Input::PressBackKey();
    frames.Step();
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace kx
