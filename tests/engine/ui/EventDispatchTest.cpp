/*
 * Checks which node a touch or the mouse pointer reaches and which events it receives, in which
 * order. Targets are sprites with a collider, to be hit, and a recorder, which writes "name.Event"
 * into the fixture's log. Tests send touch phases or pointer moves to the camera and compare the
 * whole log, so an extra or misplaced event fails as surely as a missing one.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/UIEventTrigger.h"

namespace engine::ui::testing {
namespace {

class EventDispatchTest : public UiFixture {
protected:
    // All targets write to one log, which is what makes the order of events between different
    // nodes visible.
    Node* Target(UIPanel& panel, const std::string& name, int depth, Vec3 position) {
        UISprite* sprite = AddSprite(panel.GetNode(), name, depth, position);
        sprite->GetNode().AddComponent<BoxCollider>();
        sprite->GetNode().AddComponent<EventRecorder>(&log);
        return &sprite->GetNode();
    }

    std::vector<std::string> log;
};

TEST_F(EventDispatchTest, TouchGoesToTheTopColliderAcrossPanels) {
    UIPanel* back = AddPanel("Back", 0);
    UIPanel* front = AddPanel("Front", 1);
    Target(*back, "deepWidget", 50, {});
    Target(*front, "top", 0, {});

    EXPECT_EQ(camera->Raycast(Screen(10, 10))->GetName(), "top");
    camera->ProcessTouch(0, UICamera::TouchPhase::Began, Screen(10, 10));
    camera->ProcessTouch(0, UICamera::TouchPhase::Ended, Screen(10, 10));

    // Panel depth decides before widget depth, so depth 0 in the front panel beats 50 in the back
    // one. The click is sent last, after the release.
    EXPECT_EQ(log, (std::vector<std::string>{"top.Press", "top.Select", "top.Release", "top.Click"}));
}

TEST_F(EventDispatchTest, ClippedOrDisabledCollidersAreNotHit) {
    UIPanel* clip = AddPanel("Clip", 2);
    clip->SetClipping(UIPanel::Clipping::SoftClip);
    // The region spans x -250 to -150, while the target sits at 0. Its panel has the highest depth
    // here, so it would win the hit if clipping were ignored.
    clip->SetBaseClipRegion({-200, 0, 100, 100});
    Target(*clip, "clippedAway", 0, {});
    UIPanel* panel = AddPanel("Panel", 0);
    Node* off = Target(*panel, "off", 5, {});
    off->GetComponent<BoxCollider>()->SetEnabled(false);
    Target(*panel, "under", 0, {});

    EXPECT_EQ(camera->Raycast(Screen(0, 0))->GetName(), "under");
    // A point over no collider gives null, so callers must check before using the node.
    EXPECT_EQ(camera->Raycast(Screen(300, 0)), nullptr);
}

TEST_F(EventDispatchTest, DragOverNeighboursEndsWithDrop) {
    UIPanel* panel = AddPanel("Panel", 0);
    Target(*panel, "A", 0, {-150, 0, 0});
    Target(*panel, "B", 0, {0, 0, 0});
    Target(*panel, "C", 0, {150, 0, 0});

    camera->ProcessTouch(1, UICamera::TouchPhase::Began, Screen(-150, 0));
    // Far enough to start the drag while still on A's edge, so A is first reported as dragged over
    // by itself.
    camera->ProcessTouch(1, UICamera::TouchPhase::Moved, Screen(-100, 0));
    camera->ProcessTouch(1, UICamera::TouchPhase::Moved, Screen(0, 0));
    camera->ProcessTouch(1, UICamera::TouchPhase::Moved, Screen(150, 0));
    camera->ProcessTouch(1, UICamera::TouchPhase::Ended, Screen(150, 0));

    // The name in brackets is the dragged node. Each change of target sends the old one DragOut
    // before the new one gets DragOver. At the end C is left first, then A gets DragEnd and
    // Release, and C's Drop comes last; A gets no click.
    EXPECT_EQ(log, (std::vector<std::string>{"A.Press", "A.Select", "A.DragStart", "A.DragOver(A)",
                                             "A.DragOut(A)", "B.DragOver(A)", "B.DragOut(A)", "C.DragOver(A)",
                                             "C.DragOut(A)", "A.DragEnd", "A.Release", "C.Drop(A)"}));
}

TEST_F(EventDispatchTest, SmallMoveStillClicksButLeavingTheButtonDoesNot) {
    UIPanel* panel = AddPanel("Panel", 0);
    Target(*panel, "A", 0, {});

    camera->ProcessTouch(0, UICamera::TouchPhase::Began, Screen(0, 0));
    camera->ProcessTouch(0, UICamera::TouchPhase::Moved, Screen(20, 0));
    camera->ProcessTouch(0, UICamera::TouchPhase::Ended, Screen(20, 0));
    EXPECT_EQ(log.back(), "A.Click");

    log.clear();
    camera->ProcessTouch(0, UICamera::TouchPhase::Began, Screen(0, 0));
    camera->ProcessTouch(0, UICamera::TouchPhase::Ended, Screen(300, 0));
    // The touch ends 300 away without a move phase, yet the drag still starts and ends before the
    // release, and no click follows. Select is absent because A is still selected from the first
    // touch.
    EXPECT_EQ(log, (std::vector<std::string>{"A.Press", "A.DragStart", "A.DragEnd", "A.Release"}));
}

TEST_F(EventDispatchTest, MouseHoverFollowsThePointer) {
    UIPanel* panel = AddPanel("Panel", 0);
    Target(*panel, "A", 0, {-150, 0, 0});
    Target(*panel, "B", 0, {150, 0, 0});

    camera->ProcessMouseMove(Screen(-150, 0));
    camera->ProcessMouseMove(Screen(150, 0));
    // Over empty space B is left and nothing is entered, so the hovered object becomes null.
    camera->ProcessMouseMove(Screen(0, 300));

    EXPECT_EQ(log, (std::vector<std::string>{"A.HoverOver", "A.HoverOut", "B.HoverOver", "B.HoverOut"}));
    EXPECT_EQ(UICamera::GetHoveredObject(), nullptr);
}

TEST_F(EventDispatchTest, ClickHandlersRunInListOrderAndOneShotsOnce) {
    UIPanel* panel = AddPanel("Panel", 0);
    Node* button = Target(*panel, "Button", 0, {});
    auto* trigger = button->AddComponent<UIEventTrigger>();
    EventDelegate::Add(trigger->onClick, "first", [&] { log.push_back("first"); });
    // The final true marks a one-shot handler: it runs on the first click and is gone by the
    // second. Its removal must not disturb the order of the handlers around it.
    EventDelegate::Add(
        trigger->onClick, "once", [&] { log.push_back("once"); }, true);
    EventDelegate::Add(trigger->onClick, "last", [&] { log.push_back("last"); });

    for (int i = 0; i < 2; ++i) {
        camera->ProcessTouch(0, UICamera::TouchPhase::Began, Screen(0, 0));
        camera->ProcessTouch(0, UICamera::TouchPhase::Ended, Screen(0, 0));
    }

    // The button's recorder writes to the same log, so its entries are taken out to leave just the
    // handlers' own.
    std::erase_if(log, [](const std::string& entry) { return entry.starts_with("Button."); });
    EXPECT_EQ(log, (std::vector<std::string>{"first", "once", "last", "first", "last"}));
}

}  // namespace
}  // namespace engine::ui::testing
