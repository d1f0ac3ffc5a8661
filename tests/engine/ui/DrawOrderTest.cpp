/*
 * Checks which widgets a draw list holds, in what order, and with what clip and colour. A scene of
 * panels and sprites is set up, Build walks it, and the items are read back from first drawn to
 * last. Most tests build a list once; the last one keeps a single list across many scene changes,
 * because what it stores between builds must neither go stale nor cost allocations in a steady
 * frame.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/Destroy.h"
#include "engine/ui/UIDrawList.h"
#include "tests/support/AllocationCounter.h"

namespace engine::ui::testing {
namespace {

class DrawOrderTest : public UiFixture {
protected:
    // Builds a new list on each call, so nothing remembered from an earlier build can influence
    // the order.
    std::vector<std::string> DrawnNames() {
        UIDrawList list;
        list.Build();
        std::vector<std::string> names;
        for (const DrawItem& item : list.GetItems()) {
            names.push_back(item.widget->GetNode().GetName());
        }
        return names;
    }
};

TEST_F(DrawOrderTest, PanelsOrderBeforeWidgetDepth) {
    UIPanel* back = AddPanel("Back", 1);
    UIPanel* front = AddPanel("Front", 2);
    AddSprite(front->GetNode(), "frontLow", 0, {});
    AddSprite(back->GetNode(), "backHigh", 500, {});
    AddSprite(back->GetNode(), "backLow", -3, {});

    // Panel depth is compared first: frontLow at 0 comes after backHigh at 500 because its panel
    // has depth 2 against 1. Widget depth orders sprites within one panel.
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"backLow", "backHigh", "frontLow"}));
}

TEST_F(DrawOrderTest, SortingOrderBeatsPanelDepth) {
    UIPanel* deep = AddPanel("Deep", 100);
    UIPanel* sorted = AddPanel("Sorted", 0);
    // Sorting order outranks depth, so 1 with depth 0 is drawn over 0 with depth 100.
    sorted->SetSortingOrder(1);
    AddSprite(deep->GetNode(), "deep", 0, {});
    AddSprite(sorted->GetNode(), "sorted", 0, {});

    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"deep", "sorted"}));
    Step();
    const UISprite* top = sorted->GetNode().Find("sorted")->GetComponent<UISprite>();
    UIDrawList list;
    list.Build();
    EXPECT_EQ(top->GetDrawCall().renderQueue, 3001);
    EXPECT_EQ(top->GetDrawCall().sortingOrder, 1);
}

TEST_F(DrawOrderTest, NestedPanelClipsAndHidesWhatIsOutside) {
    UIPanel* clip = AddPanel("Clip", 0);
    clip->SetClipping(UIPanel::Clipping::SoftClip);
    // The region is a centre and a size, so it covers -100 to 100 on both axes. The 100-wide
    // sprite at x 50 reaches from 0 to 100 and stays, while the one at 400 starts at 350 and is
    // left out.
    clip->SetBaseClipRegion({0, 0, 200, 200});
    UIPanel* inner = AddPanel("Inner", 1, &clip->GetNode());
    AddSprite(inner->GetNode(), "inside", 0, {50, 0, 0});
    AddSprite(inner->GetNode(), "outside", 0, {400, 0, 0});

    UIDrawList list;
    list.Build();
    ASSERT_EQ(list.GetItems().size(), 1u);
    const DrawItem& item = list.GetItems().front();
    EXPECT_EQ(item.widget->GetNode().GetName(), "inside");
    // Inner sets no clipping itself; the clip comes from the panel above it.
    EXPECT_TRUE(item.clipped);
    EXPECT_EQ(item.clip, (Rect{-100, -100, 100, 100}));
}

TEST_F(DrawOrderTest, InactiveAndTransparentWidgetsAreNotDrawn) {
    UIPanel* panel = AddPanel("Panel", 0);
    AddSprite(panel->GetNode(), "hidden", 0, {})->GetNode().SetActive(false);
    AddSprite(panel->GetNode(), "clear", 0, {})->SetAlpha(0);
    AddSprite(panel->GetNode(), "shown", 0, {});
    panel->SetAlpha(0.5f);

    UIDrawList list;
    list.Build();
    ASSERT_EQ(list.GetItems().size(), 1u);
    // The panel's alpha multiplies the sprite's own: 1 × 0.5.
    EXPECT_FLOAT_EQ(list.GetItems()[0].color.a, 0.5f);
}

// One list built frame after frame, as the screen builds it: what it keeps between builds must follow
// the scene, and a frame like the last one allocates nothing.
TEST_F(DrawOrderTest, AListBuiltAgainFollowsTheSceneAndAllocatesNothing) {
    UIPanel* back = AddPanel("Back", 1);
    UIPanel* front = AddPanel("Front", 2);
    // A plain node between panel and sprite, so that the sprite can be moved or handed to another
    // panel without being touched itself.
    Node* group = back->GetNode().CreateChild("Group");
    UISprite* moving = AddSprite(*group, "moving", 0, {});
    AddSprite(front->GetNode(), "front", 0, {});
    UIDrawList list;
    // Reads the list as last built, unlike DrawnNames, so each check sees the result of the
    // explicit Build before it.
    const auto names = [&list] {
        std::vector<std::string> drawn;
        for (const DrawItem& item : list.GetItems()) {
            drawn.push_back(item.widget->GetNode().GetName());
        }
        return drawn;
    };
    list.Build();
    ASSERT_EQ(names(), (std::vector<std::string>{"moving", "front"}));

    // Counted after the first Build, which may allocate its storage. The loop must contain nothing
    // else that allocates, so names are compared outside it.
    const long before = kx::testsupport::AllocationCount();
    for (int frame = 1; frame <= 3; ++frame) {
        group->GetTransform().SetLocalPosition({10.0f * frame, 0, 0});
        list.Build();
    }
    EXPECT_EQ(kx::testsupport::AllocationCount() - before, 0);
    // The last frame puts the group at x 30, and a sprite 100 wide centred there spans -20 to 80.
    EXPECT_EQ(list.GetItems()[0].world, (Rect{-20, -50, 80, 50}));

    // A panel added between the sprite and its old panel takes it over; destroyed, it hands it back.
    UIPanel* top = group->AddComponent<UIPanel>();
    // Higher than Front's 2, so the sprite moves from first to last.
    top->SetDepth(3);
    list.Build();
    EXPECT_EQ(names(), (std::vector<std::string>{"front", "moving"}));
    EXPECT_EQ(moving->GetPanel(), top);
    // Removes the panel at once, so the very next Build must already do without it; the pointer is
    // dead from here on.
    DestroyImmediate(top);
    list.Build();
    EXPECT_EQ(names(), (std::vector<std::string>{"moving", "front"}));
    EXPECT_EQ(moving->GetPanel(), back);

    // Moved under another panel, the sprite follows it there.
    group->SetParent(&front->GetNode(), false);
    // Puts the sprite above "front", which has depth 0 in the panel they now share.
    moving->SetDepth(5);
    list.Build();
    EXPECT_EQ(names(), (std::vector<std::string>{"front", "moving"}));
    EXPECT_EQ(moving->GetPanel(), front);

    // A move further up reaches it too, and a move beside it changes nothing.
    Node* holder = back->GetNode().CreateChild("Holder");
    group->SetParent(holder, false);
    list.Build();
    EXPECT_EQ(moving->GetPanel(), back);
    // The change happens two levels above the sprite, whose own parent stays the same, yet its
    // panel has to be looked up again.
    holder->SetParent(&front->GetNode(), false);
    front->GetNode().CreateChild("Beside")->SetParent(&back->GetNode(), false);
    list.Build();
    EXPECT_EQ(names(), (std::vector<std::string>{"front", "moving"}));
    EXPECT_EQ(moving->GetPanel(), front);
}

}  // namespace
}  // namespace engine::ui::testing
