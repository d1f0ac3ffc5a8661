#include <gtest/gtest.h>

#include "engine/ui/UIPanel.h"
#include "tests/uikit/UikitFixture.h"
#include "uikit/grid/UIReuseGrid.h"
#include "uikit/screen/KXReuseScrollViewResizer.h"

namespace kx {
namespace {

// An 800-unit-high recycling list with its grid at (-100, 150); the resizer is set up while the
// holder is inactive so that it captures its start positions when it wakes.
class ReuseScrollViewResizerTest : public testing::UikitFixture {
protected:
    KXReuseScrollViewResizer* MakeResizer(bool withOffsetNode, bool fitBanner) {
        engine::Node* holder = NewNode("Holder");
        holder->SetActive(false);
        engine::Node* viewNode = NewNode("List", holder);
        panel = viewNode->AddComponent<engine::ui::UIPanel>();
        panel->SetBaseClipRegion({0, 0, 600, 800});
        auto* view = viewNode->AddComponent<UIReuseScrollView>();
        gridNode = NewNode("Grid", viewNode);
        gridNode->GetTransform().SetLocalPosition({-100, 150, 0});
        auto* resizer = holder->AddComponent<KXReuseScrollViewResizer>();
        resizer->m_ReuseScrollView = view;
        resizer->m_ReuseGrid = gridNode->AddComponent<UIReuseGrid>();
        offset = NewNode("Offset", holder);
        offset->GetTransform().SetLocalPosition({3, 10, 0});
        if (withOffsetNode) {
            resizer->m_OffsetTransform = offset;
        }
        resizer->m_AdjustIPhoneXPos = fitBanner;
        resizer->m_AdsBannerAdjustPos = fitBanner;
        holder->SetActive(true);
        return resizer;
    }
    engine::ui::UIPanel* panel = nullptr;
    engine::Node* gridNode = nullptr;
    engine::Node* offset = nullptr;
};

TEST_F(ReuseScrollViewResizerTest, GridFollowsTheTopEdgeOfTheGrownRegion) {
    struct Case {
        bool withOffsetNode;
        bool fitBanner;
        float clipHeight;
        float gridY;
        float offsetY;
    };
    // Without a UI root the gap is one unit; a 100-unit banner takes 100 off it. Without an offset node
    // the grid's start counts as the origin.
    for (Case c : {Case{true, false, 801, 150.5f, 10}, Case{true, true, 701, 100.5f, -40},
                   Case{false, true, 701, -49.5f, 10}}) {
        ScreenMetrics::SetBannerHeight(100);
        MakeResizer(c.withOffsetNode, c.fitBanner);
        Step(2);
        EXPECT_FLOAT_EQ(panel->GetBaseClipRegion().height, c.clipHeight) << c.withOffsetNode << c.fitBanner;
        EXPECT_FLOAT_EQ(gridNode->GetTransform().GetLocalPosition().y, c.gridY)
            << c.withOffsetNode << c.fitBanner;
        EXPECT_FLOAT_EQ(offset->GetTransform().GetLocalPosition().y, c.offsetY)
            << c.withOffsetNode << c.fitBanner;
    }
}

TEST_F(ReuseScrollViewResizerTest, BannerHiddenLaterIsFollowedOnTheNextFrame) {
    ScreenMetrics::SetBannerHeight(100);
    MakeResizer(true, true);
    Step();
    ScreenMetrics::SetBannerHeight(0);
    Step();
    EXPECT_FLOAT_EQ(panel->GetBaseClipRegion().height, 801);
    EXPECT_FLOAT_EQ(gridNode->GetTransform().GetLocalPosition().x, -100);
    EXPECT_FLOAT_EQ(offset->GetTransform().GetLocalPosition().y, 10);
}

}  // namespace
}  // namespace kx
