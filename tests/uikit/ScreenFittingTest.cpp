/*
 * Tests components that fit content to the screen by scaling a node, a background, a sprite or a
 * scroll region. Each test fakes a screen size or banner height, steps, and reads the resulting
 * scale, height or position. Results also depend on whether a root service is registered, so some
 * tests set one and others rely on its absence. Sizes are worked out from the starting values, so
 * repeated steps do not add up.
 */
#include <gtest/gtest.h>

#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "tests/uikit/UikitFixture.h"
#include "uikit/screen/KXBGSpriteScaleResizer.h"
#include "uikit/screen/KXScrollViewResizer.h"
#include "uikit/screen/KXSpriteResizer.h"
#include "uikit/screen/KXUIScaleAdjustInResolution.h"

namespace kx {
namespace {

// Registering the service is what counts as having a root here, even though it has no toolkit root
// to give.
class RootService : public IUIRootService {
public:
    engine::ui::UIRoot* GetToolkitRoot() const override { return nullptr; }
};

class ScreenFittingTest : public testing::UikitFixture {
protected:
    static void SetScreen(int width, int height) { engine::ui::UIRoot::SetScreenSizeOverride(width, height); }
    RootService rootService;
};

TEST_F(ScreenFittingTest, ScaleFollowsTheUsableHeightOnlyWithARoot) {
    engine::Node* node = NewNode("Character");
    node->AddComponent<KXUIScaleAdjustInResolution>();
    Step();
    // With no root registered the component leaves the scale alone.
    EXPECT_FLOAT_EQ(node->GetTransform().GetLocalScale().x, 1);
    UIRootAccess::Set(&rootService);
    struct Case {
        int height;
        float scale;
    };
    // At width 720 these heights are also the virtual heights. From 1280 to 1330 the scale gains
    // 0.05, but the 170 units up to 1500 add only another 0.05, so it does not keep growing at
    // that rate.
    for (Case c : {Case{1330, 0.70f}, Case{1280, 0.65f}, Case{1500, 0.75f}}) {
        SetScreen(720, c.height);
        Step();
        EXPECT_NEAR(node->GetTransform().GetLocalScale().y, c.scale, 1e-5) << c.height;
    }
}

TEST_F(ScreenFittingTest, BackgroundScalesByTheVirtualSize) {
    engine::Node* background = NewNode("BG");
    NewNode("Fitter")->AddComponent<KXBGSpriteScaleResizer>()->m_Transform = background;
    // The virtual size is 720 x 1560, and 1560 / 1280 = 1.21875.
    SetScreen(1080, 2340);
    Step();
    EXPECT_FLOAT_EQ(background->GetTransform().GetLocalScale().y, 1.21875f);
    // This wider screen has a virtual size of 960 x 1280, so x grows by 960 / 720 while y stays at
    // 1.
    SetScreen(1536, 2048);
    Step();
    EXPECT_NEAR(background->GetTransform().GetLocalScale().x, 1.3333f, 1e-3);
    EXPECT_FLOAT_EQ(background->GetTransform().GetLocalScale().y, 1);
}

TEST_F(ScreenFittingTest, SpriteGrowsByTheGapAndTheBannerMovesTheOffsetNode) {
    engine::Node* holder = NewNode("Holder");
    holder->SetActive(false);
    auto* sprite = NewNode("Sprite", holder)->AddComponent<engine::ui::UISprite>();
    sprite->SetHeight(500);
    engine::Node* offset = NewNode("Offset", holder);
    offset->GetTransform().SetLocalPosition({3, 10, 0});
    auto* resizer = holder->AddComponent<KXSpriteResizer>();
    resizer->m_Sprite = sprite;
    resizer->m_OffsetTransform = offset;
    resizer->m_AdjustIPhoneXPos = true;
    resizer->m_AdsBannerAdjustPos = true;
    holder->SetActive(true);
    Step();
    // Without a UI root the gap is one unit.
    EXPECT_EQ(sprite->GetHeight(), 501);
    ScreenMetrics::SetBannerHeight(100);
    Step();
    // Taken from the original height, not the previous result: 500 + 1 - 100 = 401. The offset
    // node moves by half the banner, 10 - 50 = -40.
    EXPECT_EQ(sprite->GetHeight(), 401);
    EXPECT_FLOAT_EQ(offset->GetTransform().GetLocalPosition().y, -40);
    EXPECT_FLOAT_EQ(offset->GetTransform().GetLocalPosition().x, 3);
}

TEST_F(ScreenFittingTest, ScrollRegionKeepsItsHeightOnA916ScreenWithARoot) {
    UIRootAccess::Set(&rootService);
    engine::Node* viewNode = NewNode("List");
    auto* panel = viewNode->AddComponent<engine::ui::UIPanel>();
    panel->SetBaseClipRegion({0, 0, 600, 800});
    auto* view = viewNode->AddComponent<engine::ui::UIScrollView>();
    auto* resizer = viewNode->AddComponent<KXScrollViewResizer>();
    resizer->m_ScrollView = view;
    ScreenMetrics::SetBannerHeight(100);
    // The banner is set but both adjust flags are still off, so the region keeps its 800.
    Step(2);
    EXPECT_FLOAT_EQ(panel->GetBaseClipRegion().height, 800);
    resizer->m_AdjustIPhoneXPos = true;
    resizer->m_AdsBannerAdjustPos = true;
    // Called directly, so the new flags take effect without another step: 800 - 100 = 700.
    resizer->UpdateScrollviewRegion();
    EXPECT_FLOAT_EQ(panel->GetBaseClipRegion().height, 700);
}

}  // namespace
}  // namespace kx
