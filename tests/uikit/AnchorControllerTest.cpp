/*
 * Checks how the anchor controller picks a target node, which edges of its widget it ties to that
 * node, and how it shifts another object for an ads banner. The fixture builds a root, a panel and
 * a widget with its controller; a test sets the controller's fields first and then steps a frame,
 * in which the controller does its work. Targets are searched for upwards from the widget, and a
 * service can supply the root when none stands above.
 */
#include <gtest/gtest.h>

#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "tests/uikit/UikitFixture.h"
#include "uikit/screen/KXUIWidgetAnchorController.h"

namespace kx {
namespace {

// Supplies the toolkit root on request. It reports null until a test fills in root, which models a
// UI that is not ready yet.
class RootService : public IUIRootService {
public:
    engine::ui::UIRoot* GetToolkitRoot() const override { return root; }
    engine::ui::UIRoot* root = nullptr;
};

// A UI root with a panel, a widget in it and a controller beside the widget.
class AnchorControllerTest : public testing::UikitFixture {
protected:
    void SetUp() override {
        UikitFixture::SetUp();
        rootNode = NewNode("Root");
        rootNode->AddComponent<engine::ui::UIRoot>();
        panelNode = NewNode("Panel", rootNode);
        panelNode->AddComponent<engine::ui::UIPanel>();
        AddWidget();
    }
    // Points widget and controller at a new pair, so the next case starts without anchors from the
    // one before. The old pair stays under the panel.
    void AddWidget() {
        engine::Node* widgetNode = NewNode("Widget", panelNode);
        widget = widgetNode->AddComponent<engine::ui::UIWidget>();
        controller = widgetNode->AddComponent<KXUIWidgetAnchorController>();
        controller->m_Widget = widget;
    }
    engine::Node* rootNode = nullptr;
    engine::Node* panelNode = nullptr;
    engine::ui::UIWidget* widget = nullptr;
    KXUIWidgetAnchorController* controller = nullptr;
};

TEST_F(AnchorControllerTest, AnchorsTheEdgesThatTheLinkTypeNames) {
    struct Case {
        AnchorFindTargetType find;
        AnchorLinkType link;
        bool sides;
    };
    // Column ties top and bottom alone, All ties the sides as well. The two cases also differ in
    // target, root or panel, so a mixed-up search shows.
    for (Case c : {Case{AnchorFindTargetType::Root, AnchorLinkType::Column, false},
                   Case{AnchorFindTargetType::Panel, AnchorLinkType::All, true}}) {
        controller->m_FindTargetType = c.find;
        controller->m_AnchorLinkType = c.link;
        // A target set beforehand proves that edges outside the link type are cleared, not just
        // skipped: Column must leave it null, and All must replace it with the panel.
        widget->leftAnchor.target = rootNode;
        Step();
        engine::Node* expected = c.find == AnchorFindTargetType::Root ? rootNode : panelNode;
        EXPECT_EQ(widget->topAnchor.target.Get(), expected);
        EXPECT_EQ(widget->bottomAnchor.target.Get(), expected);
        EXPECT_EQ(widget->leftAnchor.target.Get(), c.sides ? expected : nullptr);
        EXPECT_EQ(widget->rightAnchor.target.Get(), c.sides ? expected : nullptr);
        AddWidget();
    }
}

TEST_F(AnchorControllerTest, WidgetTargetIsTheNearestWidgetAboveNotTheAnchoredOne) {
    // This widget sits on the panel's node, one level above the anchored one. A search that began
    // at the controller's own node would find the anchored widget and tie it to itself.
    auto* frame = panelNode->AddComponent<engine::ui::UIWidget>();
    controller->m_FindTargetType = AnchorFindTargetType::Widget;
    Step();
    EXPECT_EQ(widget->topAnchor.target.Get(), &frame->GetNode());
}

TEST_F(AnchorControllerTest, MissingRootLeavesTheWidgetUnanchoredUntilTheServiceHasOne) {
    // Has no parent, so no root can be found above it and the service is the only source left.
    engine::Node* loose = NewNode("Loose");
    auto* looseWidget = loose->AddComponent<engine::ui::UIWidget>();
    auto* looseController = loose->AddComponent<KXUIWidgetAnchorController>();
    looseController->m_Widget = looseWidget;
    RootService service;
    UIRootAccess::Set(&service);
    Step();
    EXPECT_FALSE(looseWidget->IsAnchored());
    // The first step found no root and set no anchor. The controller must try again in a later
    // frame for this root to take effect.
    service.root = rootNode->GetComponent<engine::ui::UIRoot>();
    Step();
    EXPECT_EQ(looseWidget->topAnchor.target.Get(), rootNode);
}

TEST_F(AnchorControllerTest, ShiftCountsTheBannerOnlyForBottomAnchors) {
    ScreenMetrics::SetBannerHeight(100);
    engine::Node* shifted = NewNode("Shifted", panelNode);
    auto* background = NewNode("BG", panelNode)->AddComponent<engine::ui::UISprite>();
    background->SetHeight(300);
    controller->m_AdjustTargetObject = shifted;
    controller->m_BGSpriteForNotch = background;
    controller->m_AdsBannerAdjustPos = true;
    controller->m_NotchMulFactor = 2;
    struct Case {
        bool bottom;
        float y;
        int backgroundHeight;
    };
    // The case without a shift comes first because the background height is not restored between
    // cases. For the bottom anchor, y is banner 100 times factor 2 = 200, while the background
    // grows by the plain 100, from 300 to 400.
    for (Case c : {Case{false, 0, 300}, Case{true, 200, 400}}) {
        // Values other than zero show that the controller writes the whole position: x and z come
        // out as 0 and are not kept.
        shifted->GetTransform().SetLocalPosition({5, 7, 3});
        controller->m_IsBottomAnchor = c.bottom;
        Step();
        const engine::Vec3 at = shifted->GetTransform().GetLocalPosition();
        EXPECT_FLOAT_EQ(at.x, 0);
        EXPECT_FLOAT_EQ(at.y, c.y) << c.bottom;
        EXPECT_FLOAT_EQ(at.z, 0);
        EXPECT_EQ(background->GetHeight(), c.backgroundHeight) << c.bottom;
        EXPECT_EQ(controller->GetAdsBannerHeight(), c.bottom ? 100 : 0);
    }
}

}  // namespace
}  // namespace kx
