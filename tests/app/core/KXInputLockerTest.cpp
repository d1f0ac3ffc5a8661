/*
 * Tests the input locker together with the helper whose stack it joins, both created as singletons
 * on engine nodes. Locks of two kinds, direct and net, are taken and given back by name, and the
 * tests watch the effects: which overlay blocks touches, whether the locker holds the back key,
 * and when the cancel button of a net lock shows. Delays are checked by stepping fixed frames of
 * game time, so no real waiting takes place.
 */
#include "app/core/input/KXInputLocker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/core/input/InputLockerTemplate.h"
#include "app/core/input/KXInputHelper.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Resources.h"
#include "engine/TemplateRegistry.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Input.h"
#include "engine/ui/UIEventListener.h"
#include "foundation/resources/ResourceLoader.h"
#include "foundation/singleton/SingletonHelper.h"
#include "tests/app/core/InputTestHandlers.h"

namespace kx {
namespace {

using testing::RecordingHandler;

// Length of one frame in seconds; delays in these tests can be told apart no more finely than
// this.
constexpr double kFrame = 0.1;

// The helper and the locker made as at boot, stepping 0.1 s frames.
class InputLockerTest : public ::testing::Test {
protected:
    // The order matters. The template must be registered before KXInputLocker::Create(), which
    // gives null without it, and the helper is made first so that the locker has a stack to join.
    void SetUp() override {
        engine::TemplateRegistry::Clear();
        ResourceLoader::Init();
        InputLockerTemplate::Register();
        engine.SetInputHook([] { engine::ui::Input::BeginFrame(); });
        SingletonHelper<KXInputHelper>::CreateComponent(KXInputHelper::NodeName, true);
        helper = SingletonHelper<KXInputHelper>::Instance();
        SingletonHelper<KXInputLocker>::AttachInstance(KXInputLocker::Create(), KXInputLocker::NodeName);
        locker = SingletonHelper<KXInputLocker>::Instance();
        frames.Step();
    }
    // The locker goes before the helper because its destruction takes it off the helper's stack.
    // The registry is static, so it is cleared to keep templates from reaching the next test.
    void TearDown() override {
        SingletonHelper<KXInputLocker>::Destroy();
        SingletonHelper<KXInputHelper>::Destroy();
        engine::TemplateRegistry::Clear();
    }

    static bool Visible(const engine::Ref<engine::Node>& node) { return node->IsActiveInHierarchy(); }
    // Looks for the node's collider among the enabled ones, since it is the collider that catches
    // touches; being visible would not prove that.
    static bool Blocks(const engine::Ref<engine::Node>& node) {
        const auto& colliders = engine::ui::BoxCollider::GetEnabledColliders();
        auto* collider = node->GetComponent<engine::ui::BoxCollider>();
        return std::find(colliders.begin(), colliders.end(), collider) != colliders.end();
    }
    // Steps the frames that make up `seconds` of game time.
    void StepTo(double seconds) { frames.Step(static_cast<int>(seconds / kFrame + 0.5)); }

    engine::Engine engine;
    engine::HeadlessBackend frames{engine, kFrame};
    KXInputHelper* helper = nullptr;
    KXInputLocker* locker = nullptr;
};

TEST_F(InputLockerTest, IsMadeFromItsTemplateOnASurvivingNode) {
    ASSERT_NE(locker, nullptr);
    EXPECT_EQ(locker->GetNode().GetName(), "InputLocker");
    EXPECT_TRUE(locker->GetNode().SurvivesSceneLoad());
    EXPECT_EQ(helper->GetNode().GetName(), "InputHelper");
    EXPECT_TRUE(Visible(locker->m_BGGroup));
    EXPECT_FALSE(Visible(locker->m_DirectLockerUIRoot));
    EXPECT_FALSE(Visible(locker->m_NetLockerUIRoot));
    EXPECT_FALSE(Visible(locker->m_AdsBGGroup));
    EXPECT_FALSE(Visible(locker->m_CancelInputGroup));
    // The camera rests at its minimum depth and goes to the maximum while the cancel button shows.
    EXPECT_EQ(locker->GetCameraDepth(), locker->m_CameraMinDepth);
    EXPECT_FALSE(locker->IsLocking());
}

TEST_F(InputLockerTest, ADirectNameIsHeldOnce) {
    EXPECT_TRUE(locker->DirectLock("A"));
    EXPECT_FALSE(locker->DirectLock("A"));
    EXPECT_FALSE(locker->DirectUnLock("B"));
    EXPECT_EQ(locker->GetDirectLockTotal(), 1);
    EXPECT_TRUE(locker->DirectUnLock("A"));
    EXPECT_FALSE(locker->DirectUnLock("A"));
    EXPECT_EQ(locker->GetDirectLockTotal(), 0);
    EXPECT_FALSE(locker->HasDirectLock());
}

TEST_F(InputLockerTest, TheKindsDoNotShareNames) {
    EXPECT_TRUE(locker->DirectLock("A"));
    // The same name is accepted although a direct lock holds it; the next call is refused because
    // the net kind now holds it as well.
    EXPECT_TRUE(locker->NetLock("A", nullptr, 0));
    EXPECT_FALSE(locker->NetLock("A", nullptr, 0));
    EXPECT_EQ(locker->GetDirectLockTotal(), 1);
    EXPECT_EQ(locker->GetNetLockTotal(), 1);
    EXPECT_TRUE(locker->DirectUnLock("A"));
    EXPECT_TRUE(locker->IsNetLocking());
    EXPECT_FALSE(locker->NetUnLock("B"));
    EXPECT_TRUE(locker->NetUnLock("A"));
    EXPECT_FALSE(locker->IsLocking());
}

TEST_F(InputLockerTest, TheOverlaysBlockTouchesExactlyWhileTheirKindIsHeld) {
    locker->DirectLock("A");
    locker->DirectLock("B");
    EXPECT_TRUE(Blocks(locker->m_DirectLockerUIRoot));
    // "B" still holds the direct kind, so the overlay must stay until the second name is given
    // back.
    locker->DirectUnLock("A");
    EXPECT_TRUE(Blocks(locker->m_DirectLockerUIRoot));
    locker->DirectUnLock("B");
    EXPECT_FALSE(Blocks(locker->m_DirectLockerUIRoot));

    locker->NetLock("N", nullptr, 0);
    EXPECT_TRUE(Blocks(locker->m_NetLockerUIRoot));
    EXPECT_FALSE(Blocks(locker->m_DirectLockerUIRoot));
    locker->NetUnLock("N");
    EXPECT_FALSE(Blocks(locker->m_NetLockerUIRoot));
}

// The stack is built as below, locker, above. The locker joins with the first lock of either kind
// and leaves when the last one goes, and it keeps its place in between.
TEST_F(InputLockerTest, HoldsTheBackKeyFromTheFirstLockToTheLast) {
    std::vector<std::string> log;
    RecordingHandler below{"below", log, true};
    helper->AddLast(&below);

    locker->DirectLock("A");
    RecordingHandler above{"above", log, false};
    helper->AddLast(&above);
    locker->NetLock("B", nullptr, 0);  // already on the stack: not moved over "above"
    EXPECT_EQ(helper->Top(), &above);

    engine::ui::Input::PressBackKey();
    frames.Step();
    // "above" passes the event on and the locker consumes it, so "below" never sees it although it
    // would have accepted it.
    EXPECT_EQ(log, (std::vector<std::string>{"above"}));

    locker->DirectUnLock("A");
    // The net lock "B" is still held, so giving back the last direct lock is not enough to leave
    // the stack.
    EXPECT_TRUE(helper->Contains(locker));
    locker->NetUnLock("B");
    EXPECT_FALSE(helper->Contains(locker));
}

TEST_F(InputLockerTest, UnLockAllFreesEverything) {
    locker->DirectLock("A");
    locker->NetLock(
        "B", [] {}, 0);
    // The ads background is switched on separately from the locks, yet UnLockAll() has to hide it
    // too.
    locker->SetActiveAdsBG(true);
    EXPECT_TRUE(locker->UnLockAll());
    EXPECT_FALSE(locker->IsLocking());
    EXPECT_TRUE(locker->GetCancellableName().empty());
    EXPECT_FALSE(helper->Contains(locker));
    EXPECT_FALSE(Visible(locker->m_AdsBGGroup));
    EXPECT_FALSE(Visible(locker->m_NetLockerUIRoot));
    EXPECT_FALSE(Visible(locker->m_DirectLockerUIRoot));
    // The names themselves must be forgotten; otherwise this lock would be refused as already
    // held.
    EXPECT_TRUE(locker->DirectLock("A"));
}

TEST_F(InputLockerTest, TheCancelButtonAppearsAfterTheTemplateDelay) {
    // A delay of 0 selects the template's own delay, so the button does not appear at once.
    locker->NetLock("N", nullptr, 0);
    // This makes 49 frames, and the next step brings the total to 51. The button must therefore
    // appear between 4.9 and 5.1 seconds.
    StepTo(4.9);
    EXPECT_FALSE(Visible(locker->m_CancelInputGroup));
    StepTo(0.2);
    EXPECT_TRUE(Visible(locker->m_CancelInputGroup));
    EXPECT_EQ(locker->GetCameraDepth(), locker->m_CameraMaxDepth);
}

TEST_F(InputLockerTest, ALockGivenBackEarlyNeverShowsTheCancelButton) {
    locker->NetLock(
        "N", [] {}, 2);
    StepTo(1);
    locker->NetUnLock("N");
    // Six seconds have passed in total, well beyond the 2 second delay, so giving back the lock
    // must have cancelled the pending button.
    StepTo(5);
    EXPECT_FALSE(Visible(locker->m_CancelInputGroup));
}

TEST_F(InputLockerTest, OnlyALockWithACallbackTakesOverTheCancelButton) {
    // With no cancellable lock before it, "First" gets the button even without a callback. "Quiet"
    // has no callback either and so cannot take it over.
    locker->NetLock("First", nullptr, 2);
    locker->NetLock("Quiet", nullptr, 1);
    EXPECT_EQ(locker->GetCancellableName(), "First");

    // "Second" arrives at 1.5 s and restarts the wait with its own 2 s, so the button is due at
    // 3.5 s. The checks fall at 3.4 s, when the delay of "First" is long over, and at 3.6 s.
    StepTo(1.5);
    locker->NetLock(
        "Second", [] {}, 2);
    EXPECT_EQ(locker->GetCancellableName(), "Second");
    StepTo(1.9);
    EXPECT_FALSE(Visible(locker->m_CancelInputGroup));
    StepTo(0.2);
    EXPECT_TRUE(Visible(locker->m_CancelInputGroup));
}

TEST_F(InputLockerTest, GivingBackTheCancellableLockHidesTheButtonOneFrameLater) {
    locker->NetLock(
        "N", [] {}, 1);
    // Keeps the net kind locked after "N" is given back, so the button has to go because of "N"
    // itself and not because the last net lock ended.
    locker->NetLock("Other", nullptr, 0);
    StepTo(1.1);
    ASSERT_TRUE(Visible(locker->m_CancelInputGroup));
    locker->NetUnLock("N");
    // The button outlives the call and goes with the next frame, so code that reads its state
    // straight after NetUnLock() still finds it visible.
    EXPECT_TRUE(Visible(locker->m_CancelInputGroup));
    frames.Step();
    EXPECT_FALSE(Visible(locker->m_CancelInputGroup));
    EXPECT_EQ(locker->GetCameraDepth(), locker->m_CameraMinDepth);
}

TEST_F(InputLockerTest, TheCancelButtonFreesEveryLockThenCallsBackOnce) {
    int calls = 0;
    bool lockedDuringCallback = true;
    // A lock of the other kind shows that cancelling frees direct locks as well as net locks.
    locker->DirectLock("D");
    locker->NetLock(
        "N",
        [&] {
            ++calls;
            lockedDuringCallback = locker->IsLocking();
        },
        1);
    StepTo(1.1);
    auto* button = locker->m_CancelInputGroup->GetComponentInChildren<engine::ui::UIEventListener>();
    ASSERT_NE(button, nullptr);
    button->OnClick();
    EXPECT_EQ(calls, 1);
    // The locks are gone before the callback runs, so the callback can take new ones without
    // having them wiped afterwards.
    EXPECT_FALSE(lockedDuringCallback);
    EXPECT_FALSE(Visible(locker->m_CancelInputGroup));
    // With the callback already used up, a second cancel must not call it again.
    locker->OnClickCancelNet();
    EXPECT_EQ(calls, 1);
}

TEST_F(InputLockerTest, ADestroyedLockerLeavesTheBackKeyStack) {
    locker->DirectLock("A");
    // Destroyed while still holding a lock, so no unlock has taken the locker off the stack
    // beforehand.
    SingletonHelper<KXInputLocker>::Destroy();
    EXPECT_EQ(helper->Count(), 0);
}

TEST(InputLockerCreateTest, GivesNoneWithoutItsTemplate) {
    engine::Engine engine;
    engine::TemplateRegistry::Clear();
    // The loader is ready and just the template is absent, which makes the missing template the
    // cause of the null result.
    ResourceLoader::Init();
    EXPECT_EQ(KXInputLocker::Create(), nullptr);
}

}  // namespace
}  // namespace kx
