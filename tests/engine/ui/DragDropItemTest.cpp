/*
 * Checks how an item is picked up, carried and dropped when touches are fed to the camera. The
 * fixture places the item at the centre and a Ground with a collider 200 to its right, and the
 * item's overridden steps log what reached them. Tests either run a whole gesture through Drag or
 * send the phases one by one to look at the state in the middle of a carry. The list of carried
 * items is static, so it is shared by all items and has to be empty again after each carry.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/Time.h"
#include "engine/ui/UIDragDropItem.h"

namespace engine::ui::testing {
namespace {

// Records what reached the overridable steps; can refuse every carry.
class RecordingItem : public Cloneable<RecordingItem, UIDragDropItem> {
public:
    explicit RecordingItem(std::vector<std::string>* log) : log_(log) {}
    bool refuse = false;

    // Leaving out the base call is how a subclass refuses: the carry never begins, so
    // OnDragDropStart is not reached and nothing is logged.
    void OnDragStart() override {
        if (!refuse) {
            UIDragDropItem::OnDragStart();
        }
    }

protected:
    void OnDragDropStart() override {
        log_->push_back("start");
        UIDragDropItem::OnDragDropStart();
    }
    // The surface is null when the item is let go over nothing, which the log shows as "none".
    void OnDragDropRelease(Node* surface) override {
        log_->push_back("release:" + (surface ? surface->GetName() : std::string("none")));
        UIDragDropItem::OnDragDropRelease(surface);
    }

private:
    std::vector<std::string>* log_;
};

class DragDropItemTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        UIPanel* panel = AddPanel("Panel", 0);
        UISprite* ground = AddSprite(panel->GetNode(), "Ground", 0, {200, 0, 0});
        ground->GetNode().AddComponent<BoxCollider>();
        // Depth 5 puts the item above Ground, which has depth 0 in the same panel.
        UISprite* sprite = AddSprite(panel->GetNode(), "Item", 5, {});
        collider = sprite->GetNode().AddComponent<BoxCollider>();
        item = sprite->GetNode().AddComponent<RecordingItem>(&log);
    }
    // Goes by way of the midpoint, so a carry can begin on the first move and still has a second
    // one to follow. From 0 to 200 the touch is seen at 100, then 200, and is released where it
    // last moved.
    void Drag(Vec2 from, Vec2 to, int touch = 0) {
        camera->ProcessTouch(touch, UICamera::TouchPhase::Began, from);
        camera->ProcessTouch(touch, UICamera::TouchPhase::Moved, {(from.x + to.x) / 2, (from.y + to.y) / 2});
        camera->ProcessTouch(touch, UICamera::TouchPhase::Moved, to);
        camera->ProcessTouch(touch, UICamera::TouchPhase::Ended, to);
    }
    Vec3 Position() const { return item->GetTransform().GetPosition(); }

    std::vector<std::string> log;
    BoxCollider* collider = nullptr;
    RecordingItem* item = nullptr;
};

TEST_F(DragDropItemTest, CarriedItemFollowsTheTouchAndLandsOnTheSurfaceBelow) {
    Drag(Screen(0, 0), Screen(200, 0));

    // Ground can be found under the touch because the item's own collider is off during the carry;
    // otherwise the item would lie in the way.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "release:Ground"}));
    EXPECT_NEAR(Position().x, 200, 0.01f) << "the step that passes the drag threshold moves it too";
    EXPECT_TRUE(collider->IsEnabled()) << "colliders come back after the carry";
    EXPECT_FALSE(item->IsCarried());
}

TEST_F(DragDropItemTest, CollidersAreOffWhileCarried) {
    camera->ProcessTouch(0, UICamera::TouchPhase::Began, Screen(0, 0));
    camera->ProcessTouch(0, UICamera::TouchPhase::Moved, Screen(100, 0));

    EXPECT_TRUE(item->IsCarried());
    EXPECT_FALSE(collider->IsEnabled());
    ASSERT_EQ(UIDragDropItem::GetCarriedItems().size(), 1u);
    // The touch has to end here: it empties the static list, which would otherwise carry over into
    // later tests.
    camera->ProcessTouch(0, UICamera::TouchPhase::Ended, Screen(100, 0));
    EXPECT_TRUE(UIDragDropItem::GetCarriedItems().empty());
}

// One way for a carry to be turned down. The name becomes the suffix of the test's name, so it
// must be unique and made of letters, digits or underscores.
struct RefusalCase {
    const char* name;
    bool interactable;
    bool refuse;
    UIDragDropItem::Restriction restriction;
};

class DragDropRefusalTest : public DragDropItemTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(DragDropRefusalTest, RefusedCarryLeavesTheItemInPlace) {
    const RefusalCase& c = GetParam();
    item->interactable = c.interactable;
    item->refuse = c.refuse;
    item->restriction = c.restriction;
    // Matters for the HeldTooShort case: Drag sends its phases without a frame step between them,
    // so no time passes and the 0.3 s are not reached. The other two cases are refused by their
    // own flag.
    item->pressAndHoldDelay = 0.3f;

    Drag(Screen(0, 0), Screen(200, 0));

    EXPECT_TRUE(log.empty());
    EXPECT_FLOAT_EQ(Position().x, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DragDropRefusalTest,
    ::testing::Values(RefusalCase{"NotInteractable", false, false, UIDragDropItem::Restriction::None},
                      RefusalCase{"SubclassRefuses", true, true, UIDragDropItem::Restriction::None},
                      RefusalCase{"HeldTooShort", true, false, UIDragDropItem::Restriction::PressAndHold}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragDropItemTest, PressAndHoldCarriesOnceTheDelayPassed) {
    item->restriction = UIDragDropItem::Restriction::PressAndHold;
    item->pressAndHoldDelay = 0.3f;
    camera->ProcessTouch(0, UICamera::TouchPhase::Began, Screen(0, 0));
    // The time has to pass between the touch going down and its first move, since 0.5 s held is
    // what exceeds the 0.3 s delay.
    Step(2);  // half a second held
    camera->ProcessTouch(0, UICamera::TouchPhase::Moved, Screen(100, 0));
    camera->ProcessTouch(0, UICamera::TouchPhase::Ended, Screen(100, 0));

    EXPECT_EQ(log.front(), "start");
}

TEST_F(DragDropItemTest, RestrictionKeepsTheCarryOnOneAxis) {
    item->restriction = UIDragDropItem::Restriction::Horizontal;
    // The touch moves equally far on both axes, so a y of exactly 0 shows that the vertical part
    // was dropped and not merely small.
    Drag(Screen(0, 0), Screen(200, 200));

    EXPECT_GT(Position().x, 0);
    EXPECT_FLOAT_EQ(Position().y, 0);
}

TEST_F(DragDropItemTest, DisablingTheItemEndsTheCarryOntoNothing) {
    camera->ProcessTouch(0, UICamera::TouchPhase::Began, Screen(0, 0));
    camera->ProcessTouch(0, UICamera::TouchPhase::Moved, Screen(100, 0));
    // Disabling releases the item at once, with no surface, and takes it off the carried list.
    item->SetEnabled(false);

    EXPECT_EQ(log, (std::vector<std::string>{"start", "release:none"}));
    EXPECT_TRUE(UIDragDropItem::GetCarriedItems().empty());
    camera->ProcessTouch(0, UICamera::TouchPhase::Ended, Screen(100, 0));
    // The touch ends after the carry is already over, and must not log a second release.
    EXPECT_EQ(log.size(), 2u);
}

}  // namespace
}  // namespace engine::ui::testing
