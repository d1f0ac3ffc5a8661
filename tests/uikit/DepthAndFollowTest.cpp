/*
 * Checks two groups of helpers against small node trees built by the shared fixture. The first
 * group shifts the depths of the widgets below a node from recorded bases, so the tests read
 * depths back as absolute numbers after each offset change. The second copies one node's transform
 * to another during a frame step. Depth changes are expected straight after the call, while the
 * transform copies need a Step first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/UISprite.h"
#include "tests/uikit/UikitFixture.h"
#include "uikit/depth/KXUIAssignTransform.h"
#include "uikit/depth/KXUIFollowObject.h"
#include "uikit/depth/KXUIWidgetDepthController.h"

namespace kx {
namespace {

class DepthControllerTest : public testing::UikitFixture {
protected:
    void SetUp() override {
        UikitFixture::SetUp();
        engine::Node* block = NewNode("Block");
        controller = block->AddComponent<KXUIWidgetDepthController>();
        body = NewNode("Body", block)->AddComponent<engine::ui::UISprite>();
        body->SetDepth(10);
        engine::Node* hidden = NewNode("Mark", block);
        // The sprite sits on an inactive node, yet the tests expect its depth to move, so the
        // widget list has to include inactive children.
        hidden->SetActive(false);
        mark = hidden->AddComponent<engine::ui::UISprite>();
        mark->SetDepth(12);
        // This node's name matches the controller's initial ignore name, so its depth stays at 5
        // until that name is cleared and the list rebuilt.
        shadow = NewNode("BlockShadow", block)->AddComponent<engine::ui::UISprite>();
        shadow->SetDepth(5);
        controller->CalcWidgetList();
    }
    std::vector<int> Depths() const { return {body->GetDepth(), mark->GetDepth(), shadow->GetDepth()}; }

    KXUIWidgetDepthController* controller = nullptr;
    engine::ui::UISprite* body = nullptr;
    engine::ui::UISprite* mark = nullptr;
    engine::ui::UISprite* shadow = nullptr;
};

TEST_F(DepthControllerTest, OffsetAndExtraAddToBasesAndSkipTheIgnoredName) {
    controller->ModDepth(100);
    EXPECT_EQ(Depths(), (std::vector<int>{110, 112, 5}));
    // Offset and extra are separate terms: 10 + 100 + 3 = 113 here. ResetDepth then drops only the
    // offset, leaving 10 + 3 = 13.
    controller->SetAddDepth(3);
    EXPECT_EQ(Depths(), (std::vector<int>{113, 115, 5}));
    controller->ResetDepth();
    EXPECT_EQ(Depths(), (std::vector<int>{13, 15, 5}));
}

TEST_F(DepthControllerTest, UnchangedValuesTouchNothing) {
    controller->ModDepth(100);
    // A depth set by hand serves as a marker: it survives only if repeating the same offset
    // returns without writing to the widgets.
    body->SetDepth(1);
    controller->ModDepth(100);
    EXPECT_EQ(body->GetDepth(), 1);
    controller->ResetDepth();
    controller->SetAddDepth(4);
    body->SetDepth(1);
    // The offset is already 0 after the first reset, so this one must not write 10 + 4 over the
    // marker.
    controller->ResetDepth();
    EXPECT_EQ(body->GetDepth(), 1);
}

TEST_F(DepthControllerTest, RebuildTakesChangedDepthsAsBases) {
    controller->ModDepth(100);
    // Rebuilding while the offset is applied records 110 as the new base, hence 110 + 101 = 211
    // below. An offset of 101 is used because repeating 100 could be skipped as unchanged.
    controller->CalcWidgetList();
    controller->ModDepth(101);
    EXPECT_EQ(body->GetDepth(), 211);
    auto* late = NewNode("Late", &controller->GetNode())->AddComponent<engine::ui::UISprite>();
    controller->ModDepth(0);
    EXPECT_EQ(late->GetDepth(), 0);
}

TEST_F(DepthControllerTest, EmptyIgnoreNameSkipsNothing) {
    controller->m_IgnoreName.clear();
    controller->CalcWidgetList();
    controller->ModDepth(1);
    EXPECT_EQ(shadow->GetDepth(), 6);
    EXPECT_EQ(controller->GetWidgetCount(), 3u);
}

class FollowTest : public testing::UikitFixture {};

TEST_F(FollowTest, FollowDropsZButAssignCopiesIt) {
    engine::Node* target = NewNode("Target");
    target->GetTransform().SetPosition({10, 20, 30});
    target->GetTransform().SetLocalEulerAngles({0, 0, 45});
    engine::Node* follower = NewNode("Follower");
    follower->AddComponent<KXUIFollowObject>()->m_TargetObject = target;
    engine::Node* assigned = NewNode("Assigned");
    assigned->AddComponent<KXUIAssignTransform>()->m_AssignTarget = target;
    Step();
    const engine::Vec3 followed = follower->GetTransform().GetPosition();
    EXPECT_FLOAT_EQ(followed.x, 10);
    EXPECT_FLOAT_EQ(followed.y, 20);
    EXPECT_FLOAT_EQ(followed.z, 0);
    const engine::Vec3 copied = assigned->GetTransform().GetPosition();
    EXPECT_FLOAT_EQ(copied.z, 30);
    EXPECT_NEAR(follower->GetTransform().GetLocalEulerAngles().z, 45, 1e-3);
}

}  // namespace
}  // namespace kx
