/*
 * Tests a block view as the player meets it: its place, scale and alpha, its bounce, the drags
 * that ask for a swap, and the nudges added on top of its position. Touches go through the camera
 * to the view's handlers, which report to the selection; the selection passes actions to the list,
 * and the list calls the recording input. Nudges exist only for views made while the settings
 * record is loaded, so a derived fixture loads it before any view is made.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "boardview/views/KXUIBlock.h"
#include "foundation/singleton/SingletonHelper.h"
#include "ingame/input/IIngameInputHandler.h"
#include "ingame/input/IngameInputActionList.h"
#include "ingame/input/IngameInputSelection.h"
#include "tables/settings/KXGamePropertyData.h"
#include "tests/boardview/views/ViewFixture.h"

namespace kx::testing {
namespace {

using engine::ui::UICamera;

// Records the swaps it is asked for; a swap is accepted at once, as the logic does.
class RecordingInput final : public IIngameInputHandler {
public:
    explicit RecordingInput(IngameInputSelection& selection) : selection_(selection) {}
    void SwapBlock(std::uint32_t sourceId, std::uint32_t targetId) override {
        swaps.emplace_back(sourceId, targetId);
        // Without a source, the rest of the drag has nothing to swap, so passing over further
        // blocks asks for nothing more.
        selection_.ClearSwapSource();
    }
    // One counter serves the other requests, since the tests only check that none of them arrives.
    void SrcSelectSwapBlock(std::uint32_t) override { ++others; }
    void SelectBlock(std::uint32_t) override { ++others; }
    void SelectItem(std::uint32_t) override { ++others; }
    void CancelSelectBlockMode() override { ++others; }

    std::vector<std::tuple<std::uint32_t, std::uint32_t>> swaps;
    int others = 0;

private:
    IngameInputSelection& selection_;
};

class BlockViewTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // Links the chain from its end: the actions need the input, and the selection needs the
        // actions.
        actions.Init(&input);
        selection.Init(&actions);
    }

    KXUIBlock* PlaceView(std::uint32_t id, engine::Vec3 at) {
        KXUIBlock* view = KXUIBlock::CreateInstance();
        view->SetParent(root);
        view->SetInfo(id, &selection);
        view->ShowBlockObjectType(BlockObjectType::Normal, true);
        view->SetVisible(true);
        view->SetTransferRootPosition(at);
        return view;
    }
    // Turns an offset from the screen centre, with y up, into touch coordinates with y down:
    // Screen(78, 30) is (438, 610).
    static engine::ui::Vec2 Screen(float x, float y) { return {360 + x, 640 - y}; }

    IngameInputActionList actions;
    IngameInputSelection selection;
    // Declared after the selection it keeps a reference to, since members are built in this order.
    RecordingInput input{selection};
};

TEST_F(BlockViewTest, HidingMovesTheVisibleNodeFarAwayAndBack) {
    KXUIBlock* view = PlaceView(1, {});
    view->SetVisible(false);
    // Hiding moves the picture and does not deactivate the node, so being out of sight depends on
    // this offset.
    EXPECT_EQ(view->m_VisibleTransform->GetTransform().GetLocalPosition(), (engine::Vec3{3000, 3000, 0}));
    EXPECT_FALSE(view->IsVisible());
    view->SetVisible(true);
    EXPECT_EQ(view->m_VisibleTransform->GetTransform().GetLocalPosition(), (engine::Vec3{0, 0, 0}));
}

TEST_F(BlockViewTest, AResetLeavesTheColliderScaleAndAlphaAtRest) {
    KXUIBlock* view = PlaceView(1, {});
    view->SetScale(1.7f);
    view->m_DragColliderWidget->SetDimensions(10, 10);
    view->PlayAlphaHideDirect(0.5f, engine::ui::AnimationCurve::Linear(0, 0, 1, 1));
    // Lets the fade get under way, so that the reset has both to stop it and to restore the alpha.
    Step(10);
    view->ResetInfo();
    // The collider returns to 78 by 78 from the 10 by 10 set above.
    EXPECT_EQ(view->m_DragColliderWidget->GetWidth(), 78);
    EXPECT_EQ(view->m_DragColliderWidget->GetHeight(), 78);
    EXPECT_EQ(view->m_DragColliderWidget->GetDepth(), 21);
    EXPECT_EQ(view->m_BounceGroup->GetTransform().GetLocalScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_FLOAT_EQ(view->GetAlpha(), 1.0f);
}

TEST_F(BlockViewTest, ALeftBounceSwapsTheClipAxes) {
    KXUIBlock* view = PlaceView(1, {});
    view->StartBounce(1.0f, FulldownDirType::Left);
    Step(5);
    // The virtual nodes rest at zero offset once their decay tweens are off.
    view->EndBounce();
    view->m_FakeBounceAnimTransform->GetTransform().SetLocalPosition({3, 7, 0});
    // The direction given to StartBounce still holds after EndBounce. For Left, x takes the
    // negated y and y the negated x, so (3, 7) becomes (-7, -3).
    view->UpdateBounce();
    EXPECT_EQ(view->m_BounceParent->GetTransform().GetLocalPosition(), (engine::Vec3{-7, -3, 0}));
}

TEST_F(BlockViewTest, ADragOntoANeighbourAsksForThatSwapOnce) {
    auto& swaps = input.swaps;
    PlaceView(1, {0, 0, 0});
    PlaceView(2, {78, 0, 0});
    PlaceView(3, {156, 0, 0});
    Step();

    camera->ProcessTouch(0, UICamera::TouchPhase::Began, Screen(0, 0));
    // The blocks stand 78 apart, so the drag from 0 to 170 crosses block 2 and goes on over block
    // 3. Only the first neighbour may be asked for.
    for (float x = 10; x <= 170; x += 10) {
        camera->ProcessTouch(0, UICamera::TouchPhase::Moved, Screen(x, 0));
    }
    camera->ProcessTouch(0, UICamera::TouchPhase::Ended, Screen(170, 0));
    ASSERT_EQ(swaps.size(), 1u);
    EXPECT_EQ(swaps[0], std::make_tuple(1u, 2u));

    // A drag that never leaves its block asks for nothing.
    swaps.clear();
    // Starts on block 2 and moves 30 up, less than half of a 78 collider, so the finger stays on
    // the block.
    camera->ProcessTouch(1, UICamera::TouchPhase::Began, Screen(78, 0));
    camera->ProcessTouch(1, UICamera::TouchPhase::Moved, Screen(78, 30));
    camera->ProcessTouch(1, UICamera::TouchPhase::Ended, Screen(78, 30));
    EXPECT_TRUE(swaps.empty());
}

TEST_F(BlockViewTest, WithoutASelectionTheHandlersDoNothing) {
    KXUIBlock* view = PlaceView(1, {});
    // Drops the id and the selection given by PlaceView; the handlers must cope with having
    // neither.
    view->Clear();
    view->OnDragStartBlock();
    view->OnDragOverBlock();
    view->OnClickEnter();
    // Sends on whatever the handlers may have queued, so that a queued action would show up in the
    // recorder.
    actions.DispatchAll();
    EXPECT_TRUE(input.swaps.empty());
    EXPECT_EQ(input.others, 0);
}

// Views made while the game's settings record is loaded, as every view of a stage is.
class BlockViewVirtualTweenTest : public BlockViewTest {
protected:
    void SetUp() override {
        BlockViewTest::SetUp();
        // The record is found through the singleton helper, so it needs a named node that is
        // attached by hand before the first PlaceView.
        engine::Node* node = engine::Node::Create(KXGamePropertyData::InstanceName);
        node->AddComponent<KXGamePropertyData>();
        SingletonHelper<KXGamePropertyData>::AttachInstance(node, KXGamePropertyData::InstanceName);
        ASSERT_NE(SingletonHelper<KXGamePropertyData>::Instance(), nullptr);
    }
    void TearDown() override {
        // Removed after each test, as tests on the plain fixture expect no record to be loaded.
        SingletonHelper<KXGamePropertyData>::Destroy();
        BlockViewTest::TearDown();
    }
    static engine::Vec3 VirtualPosition(const KXUIBlock& view) {
        return view.m_VirtualPositionTransform->GetTransform().GetLocalPosition();
    }
};

TEST_F(BlockViewVirtualTweenTest, NudgesAddUpOnTheBlockAndReturnToRestWhenDone) {
    KXUIBlock* view = PlaceView(1, {});
    const engine::Vec3 spriteAtRest = view->m_VisibleTransform->GetTransform().GetPosition();
    // Each nudge runs from its first offset to its second: one starts 40 up and the other 10 to
    // the right, and both end at zero.
    view->PlayVirtualPos({0, 40, 0}, {0, 0, 0}, 0, 0.5f);
    view->PlayVirtualPos({10, 0, 0}, {0, 0, 0}, 0, 0.5f);
    view->PlayVirtualScale({0.5f, 0.5f, 0}, {0, 0, 0}, 0, 0.5f);
    Step(2);
    // Both nudges show at once, from where they start, on the block's picture.
    const engine::Vec3 nudged = VirtualPosition(*view);
    EXPECT_GT(nudged.x, 5.0f);
    EXPECT_GT(nudged.y, 20.0f);
    EXPECT_GT(view->m_VisibleTransform->GetTransform().GetPosition().y, spriteAtRest.y + 20.0f);
    // The scale nudge is added to 1, so it starts at 1.5 and is still above 1.2 after two frames.
    EXPECT_GT(view->m_VirtualPositionTransform->GetTransform().GetLocalScale().x, 1.2f);
    EXPECT_GT(view->GetBestVirtuslPosDuration(), 0.0f);

    Step(60);
    EXPECT_EQ(VirtualPosition(*view), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(view->m_VirtualPositionTransform->GetTransform().GetLocalScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_FLOAT_EQ(view->GetBestVirtuslPosDuration(), 0.0f) << "the finished nudges are idle again";
}

TEST_F(BlockViewVirtualTweenTest, AtMostFourNudgesPlayAndAResetStopsThem) {
    KXUIBlock* view = PlaceView(1, {});
    for (int i = 0; i < 5; ++i) {
        // Start and end are equal, so each nudge holds a steady 10. Four of them add up to 40; a
        // fifth would make it 50.
        view->PlayVirtualPos({0, 10, 0}, {0, 10, 0}, 0, 1.0f);
    }
    Step(2);
    EXPECT_NEAR(VirtualPosition(*view).y, 40.0f, 0.01f) << "the fifth nudge found no idle tween";
    EXPECT_TRUE(view->IsExistDeactivePossibleVirtualTweenContainer()) << "the scale tweens are idle";

    view->ResetInfo();
    EXPECT_EQ(VirtualPosition(*view), (engine::Vec3{0, 0, 0}));
    Step(2);
    EXPECT_EQ(VirtualPosition(*view), (engine::Vec3{0, 0, 0})) << "nothing plays after the reset";
    view->PlayVirtualPos({0, 10, 0}, {0, 10, 0}, 0, 1.0f);
    Step(2);
    // Exactly 10 shows two things: a tween was free again, and none of the four earlier nudges
    // still adds its share.
    EXPECT_NEAR(VirtualPosition(*view).y, 10.0f, 0.01f) << "the reset gave every tween back";
}

TEST_F(BlockViewTest, WithoutTheSettingsRecordAViewHasNoNudges) {
    KXUIBlock* view = PlaceView(1, {});
    // False because the view has no nudge tweens at all, not because they are busy; the nudge that
    // follows is dropped without an error.
    EXPECT_FALSE(view->IsExistDeactivePossibleVirtualTweenContainer());
    view->PlayVirtualPos({0, 10, 0}, {0, 10, 0}, 0, 1.0f);
    Step(2);
    EXPECT_EQ(view->m_VirtualPositionTransform->GetTransform().GetLocalPosition(), (engine::Vec3{0, 0, 0}));
}

}  // namespace
}  // namespace kx::testing
