/*
 * Checks where anchors, scroll views, grids, tables, labels and progress bars put and size things,
 * mostly against numbers that can be worked out by hand. The tests build nodes under the fixture's
 * root, set properties, and then read the result at once or after Step() where a frame has to
 * pass. Y grows upwards, so rows further down have smaller y values.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITable.h"

namespace engine::ui::testing {
namespace {

using LayoutTest = UiFixture;

TEST_F(LayoutTest, AnchorsFollowAllFourEdgesOrOnlyTopAndBottom) {
    UISprite* frame = AddSprite(*root, "Frame", 0, {});
    frame->SetDimensions(400, 200);
    UISprite* inner = AddSprite(frame->GetNode(), "Inner", 1, {});
    inner->SetAnchor(&frame->GetNode(), 10, 20, -30, -40);
    // The frame spans -200 to 200 and -100 to 100. The offsets apply to left, bottom, right and
    // top, giving -190, -80, 170 and 60: a box 360 by 140 with its centre at (-10, -10).
    EXPECT_EQ(inner->GetWidth(), 360);
    EXPECT_EQ(inner->GetHeight(), 140);
    EXPECT_EQ(inner->GetNode().GetTransform().GetLocalPosition(), (Vec3{-10, -10, 0}));

    UISprite* column = AddSprite(frame->GetNode(), "Column", 1, {50, 0, 0}, 30);
    column->SetVerticalAnchor(&frame->GetNode());
    EXPECT_FALSE(column->leftAnchor.IsSet());
    // Only top and bottom are anchored, so the width stays at the 30 it was created with while the
    // height follows the frame.
    EXPECT_EQ(column->GetWidth(), 30);
    EXPECT_EQ(column->GetHeight(), 200);

    frame->SetHeight(300);
    Step();
    EXPECT_EQ(column->GetHeight(), 300);
    // The inner widget keeps its offsets from the new edges: 300 - 20 - 40 = 240.
    EXPECT_EQ(inner->GetHeight(), 240);
}

// A widget keeps its world box between frames; every change of its size, pivot or place in the world
// must still reach it.
TEST_F(LayoutTest, AKeptWorldBoxFollowsEveryChangeOfSizePivotAndPlace) {
    Node* top = root->CreateChild("Top");
    Node* other = root->CreateChild("Other");
    other->GetTransform().SetLocalPosition({0, 500, 0});
    UISprite* sprite = AddSprite(*top, "Box", 0, {10, 0, 0}, 100);
    // The steps build on one another, so their order matters and each expected box includes the
    // earlier changes. In the last step the sprite keeps its local position of zero and sheds the
    // turn of its old parent, so its bottom left corner lands on the other node at y = 500.
    const struct {
        const char* change;
        void (*apply)(Node* top, UISprite* sprite, Node* other);
        Rect expected;
    } steps[] = {
        {"nothing", [](Node*, UISprite*, Node*) {}, {-40, -50, 60, 50}},
        {"wider", [](Node*, UISprite* s, Node*) { s->SetWidth(200); }, {-90, -50, 110, 50}},
        {"lower", [](Node*, UISprite* s, Node*) { s->SetHeight(50); }, {-90, -25, 110, 25}},
        {"pivot at the bottom left",
         [](Node*, UISprite* s, Node*) { s->SetPivot(Pivot::BottomLeft); },
         {10, 0, 210, 50}},
        {"own move",
         [](Node*, UISprite* s, Node*) {
             s->GetNode().GetTransform().SetLocalPosition({0, 0, 0});
         },
         {0, 0, 200, 50}},
        {"parent scales",
         [](Node* t, UISprite*, Node*) {
             // The sprite itself does not change here; its 200 by 50 box doubles through the
             // parent alone.
             t->GetTransform().SetLocalScale({2, 2, 1});
         },
         {0, 0, 400, 100}},
        {"parent turns",
         [](Node* t, UISprite*, Node*) {
             // The scale is put back first so that the turn is seen alone. Turning by 90 degrees
             // takes the far corner (200, 50) to (-50, 200), hence a box from x = -50 to 0 and y =
             // 0 to 200.
             t->GetTransform().SetLocalScale({1, 1, 1});
             t->GetTransform().SetLocalEulerAngles({0, 0, 90});
         },
         {-50, 0, 0, 200}},
        {"under another parent",
         [](Node*, UISprite* s, Node* o) { s->GetNode().SetParent(o, false); },
         {0, 500, 200, 550}},
    };
    for (const auto& step : steps) {
        // Ask first, so that every step starts from a kept box.
        sprite->GetWorldCorners();
        step.apply(top, sprite, other);
        SCOPED_TRACE(step.change);
        const Rect box = sprite->GetWorldCorners();
        // The edges are compared with a small tolerance because scaling and turning go through
        // floating point.
        EXPECT_NEAR(box.x0, step.expected.x0, 1e-3f);
        EXPECT_NEAR(box.y0, step.expected.y0, 1e-3f);
        EXPECT_NEAR(box.x1, step.expected.x1, 1e-3f);
        EXPECT_NEAR(box.y1, step.expected.y1, 1e-3f);
    }
}

// A 200 by 200 window onto content 600 units tall, which leaves 400 units of travel: Y() is 0 with
// the top of the content in view and 400 with its bottom in view.
class ScrollViewTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        panel = AddPanel("List", 0);
        panel->SetClipping(UIPanel::Clipping::SoftClip);
        panel->SetBaseClipRegion({0, 0, 200, 200});
        view = panel->GetNode().AddComponent<UIScrollView>();
        view->movement = UIScrollView::Movement::Vertical;
        // Content from y = -500 to 100, top-aligned with the region.
        AddSprite(panel->GetNode(), "Content", 0, {0, -200, 0})->SetDimensions(200, 600);
    }
    // Scrolling moves the panel's node, so its local y is the scroll position; the clip offset
    // moves the opposite way to keep the window in place.
    float Y() const { return panel->GetNode().GetTransform().GetLocalPosition().y; }

    UIPanel* panel = nullptr;
    UIScrollView* view = nullptr;
};

TEST_F(ScrollViewTest, DragIsHeldAtBothEnds) {
    view->dragEffect = UIScrollView::DragEffect::None;
    view->Press(true);
    // Pulling down would open a gap above the content, so with no drag effect the view does not
    // move at all.
    view->Drag({0, -50});
    EXPECT_EQ(Y(), 0);
    view->Drag({0, 1000});
    // At 400 the content's bottom edge, -500, has risen to -100, the bottom of the region; the
    // rest of the drag is dropped.
    EXPECT_EQ(Y(), 400);
    EXPECT_EQ(panel->GetClipOffset().y, -400);
    // The view moves vertically only, so the sideways part of a drag is ignored.
    view->Drag({30, 0});
    EXPECT_EQ(panel->GetNode().GetTransform().GetLocalPosition().x, 0);
}

TEST_F(ScrollViewTest, SpringPullsBackAfterRelease) {
    view->Press(true);
    view->Drag({0, 1000});
    // With the default drag effect the content may be pulled past its end while it is held; the
    // correction starts on release.
    EXPECT_EQ(Y(), 1000);
    view->Press(false);
    Step(12);
    EXPECT_NEAR(Y(), 400, 1e-3);
    // False means that nothing was left to correct.
    EXPECT_FALSE(view->RestrictWithinBounds(true));
}

TEST_F(ScrollViewTest, DragOnAnItemScrollsItsView) {
    Node* item = panel->GetNode().Find("Content");
    // The collider lets the touch hit the item, and the drag component passes the movement on to
    // the scroll view above it, which is not assigned here.
    item->AddComponent<BoxCollider>();
    item->AddComponent<UIDragScrollView>();
    view->dragEffect = UIScrollView::DragEffect::None;
    camera->ProcessTouch(0, UICamera::TouchPhase::Began, Screen(0, 0));
    camera->ProcessTouch(0, UICamera::TouchPhase::Moved, Screen(0, 100));
    camera->ProcessTouch(0, UICamera::TouchPhase::Ended, Screen(0, 100));
    EXPECT_EQ(Y(), 100);
}

TEST_F(ScrollViewTest, SetDragAmountReachesTheBottom) {
    // The amount runs from 0 to 1 on each axis, so 1 for y is the far end, the same 400 a long
    // drag reaches.
    view->SetDragAmount(0, 1);
    EXPECT_EQ(Y(), 400);
    view->ResetPosition();
    EXPECT_EQ(Y(), 0);
}

struct GridCase {
    UIGrid::Arrangement arrangement;
    Pivot pivot;
    std::vector<Vec3> expected;
};

TEST_F(LayoutTest, GridPlacesChildrenByArrangementAndPivot) {
    // With two cells per line, the fourth cell of a horizontal grid sits in the second column of
    // the second row, at (100, -50); a vertical grid fills columns first, so its third cell starts
    // a new column at (100, 0). The centre pivot shifts everything by half the span between the
    // outer cells: 100 across gives -50, and two rows of 50 give +50.
    const GridCase cases[] = {
        {UIGrid::Arrangement::Horizontal,
         Pivot::TopLeft,
         {{0, 0, 0}, {100, 0, 0}, {0, -50, 0}, {100, -50, 0}, {0, -100, 0}}},
        {UIGrid::Arrangement::Vertical,
         Pivot::TopLeft,
         {{0, 0, 0}, {0, -50, 0}, {100, 0, 0}, {100, -50, 0}, {200, 0, 0}}},
        {UIGrid::Arrangement::Horizontal,
         Pivot::Center,
         {{-50, 50, 0}, {50, 50, 0}, {-50, 0, 0}, {50, 0, 0}, {-50, -50, 0}}},
    };
    for (const GridCase& c : cases) {
        Node* node = root->CreateChild("Grid");
        for (int i = 0; i < 6; ++i) {
            // The starting position is one that no cell of the grid has, so a child the grid
            // leaves alone can be told from one it placed.
            node->CreateChild("cell" + std::to_string(i))->GetTransform().SetLocalPosition({9, 9, 0});
        }
        // The hidden child takes no cell: the five others close up, and it keeps its old position.
        node->GetChild(2)->SetActive(false);
        auto* grid = node->AddComponent<UIGrid>();
        grid->arrangement = c.arrangement;
        grid->pivot = c.pivot;
        grid->maxPerLine = 2;
        grid->cellWidth = 100;
        grid->cellHeight = 50;
        grid->Reposition();
        const std::vector<Node*> cells = grid->GetChildList();
        ASSERT_EQ(cells.size(), c.expected.size());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(cells[i]->GetTransform().GetLocalPosition(), c.expected[i]) << "cell " << i;
        }
        EXPECT_EQ(node->GetChild(2)->GetTransform().GetLocalPosition(), (Vec3{9, 9, 0}));
    }
}

TEST_F(LayoutTest, GridRepositionsWhenAsked) {
    Node* node = root->CreateChild("Grid");
    auto* grid = node->AddComponent<UIGrid>();
    grid->cellWidth = 10;
    // The grid's first frame passes while it has no children, so start-up cannot account for the
    // position checked below.
    Step();
    node->CreateChild("a");
    node->CreateChild("b");
    grid->repositionNow = true;
    Step();
    EXPECT_EQ(node->GetChild(1)->GetTransform().GetLocalPosition().x, 10);
}

TEST_F(LayoutTest, TableSizesCellsByTheirWidgets) {
    Node* node = root->CreateChild("Table");
    AddSprite(*node, "wide", 0, {}, 100)->SetDimensions(100, 20);
    AddSprite(*node, "tall", 0, {}, 40)->SetDimensions(40, 60);
    AddSprite(*node, "small", 0, {}, 10);
    auto* table = node->AddComponent<UITable>();
    table->columns = 2;
    table->padding = {5, 5};
    table->Reposition();
    // Centre-pivoted widgets: top-left corners at the cell's padded corner.
    EXPECT_EQ(node->GetChild(0)->GetTransform().GetLocalPosition(), (Vec3{55, -15, 0}));
    // The first column is 100 wide plus 5 of padding on either side, so this cell starts at x =
    // 110, and half the widget's width gives 110 + 5 + 20 = 135.
    EXPECT_EQ(node->GetChild(1)->GetTransform().GetLocalPosition(), (Vec3{135, -35, 0}));
    // The taller widget sets the height of the first row, 60 + 10 = 70, so this centre lies at
    // -(70 + 5 + 5) = -80.
    EXPECT_EQ(node->GetChild(2)->GetTransform().GetLocalPosition(), (Vec3{10, -80, 0}));
}

// One label setup and what it should come to. The printed size is that of the laid-out text rather
// than of the widget, and a maxLines of 0 sets no limit.
struct LabelCase {
    UILabel::Overflow overflow;
    std::string text;
    int width, height;
    std::vector<std::string> lines;
    Vec2 printed;
    int finalSize;
    int maxLines;
};

TEST_F(LayoutTest, LabelWrapsShrinksAndClamps) {
    // Headless text is 5 units per character at size 10.
    const LabelCase cases[] = {
        {UILabel::Overflow::ResizeHeight, "aa bb cc", 30, 10, {"aa bb", "cc"}, {25, 20}, 10, 0},
        {UILabel::Overflow::ClampContent, "aa bb cc", 30, 10, {"aa bb"}, {25, 10}, 10, 0},
        {UILabel::Overflow::ResizeFreely, "aa bb\ncc", 1, 1, {"aa bb", "cc"}, {25, 20}, 10, 0},
        {UILabel::Overflow::ShrinkContent, "abcdefgh", 20, 10, {"abcdefgh"}, {20, 5}, 5, 0},
        {UILabel::Overflow::ResizeHeight, "abcdefgh", 20, 10, {"abcd", "efgh"}, {20, 20}, 10, 0},
        // Two lines have room, but a word is not cut in two while smaller letters keep it whole.
        {UILabel::Overflow::ShrinkContent, "abcdefgh", 20, 40, {"abcdefgh"}, {20, 5}, 5, 0},
        // A line limit shrinks the text rather than dropping its second line.
        {UILabel::Overflow::ShrinkContent, "aa bb cc", 25, 40, {"aa bb cc"}, {24, 6}, 6, 1},
        // Chinese and Japanese break between characters, but never before a closing mark.
        {UILabel::Overflow::ResizeHeight, "あいう。えお", 15, 10, {"あい", "う。え", "お"}, {15, 30}, 10, 0},
        // A Thai vowel sign stays with its letter: "กี" is one cluster.
        {UILabel::Overflow::ResizeHeight, "กีกีกี", 15, 10, {"กี", "กี", "กี"}, {10, 30}, 10, 0},
    };
    for (const LabelCase& c : cases) {
        auto* label = root->CreateChild("Label")->AddComponent<UILabel>();
        label->SetFontSize(10);
        label->SetDimensions(c.width, c.height);
        label->SetOverflow(c.overflow);
        label->SetMaxLineCount(c.maxLines);
        label->SetText(c.text);
        EXPECT_EQ(label->GetLines(), c.lines) << c.text;
        EXPECT_EQ(label->GetPrintedSize(), c.printed) << c.text;
        EXPECT_EQ(label->GetFinalFontSize(), c.finalSize) << c.text;
    }
}

TEST_F(LayoutTest, LabelMeasuresWithTheFontItsSharedNameResolvesTo) {
    std::vector<std::string> measuredFonts;
    TextMeasure::SetMeasurer([&](std::string_view text, const std::string& font, int size) {
        // Records the font and leaves the measuring to the estimate, so the label still gets
        // usable sizes.
        measuredFonts.push_back(font);
        return TextMeasure::Estimate(text, size);
    });
    UILabel::SetFontResolver(
        [](std::string_view font) { return font == "Font/Shared" ? "Font/Korean" : std::string(font); });
    auto* label = root->CreateChild("Label")->AddComponent<UILabel>();
    label->SetFont("Font/Shared");
    label->SetText("ab");
    // Asking for the lines makes the label lay out its text, which is what calls the measurer; the
    // result itself is not needed.
    label->GetLines();

    EXPECT_EQ(label->GetPrintFont(), "Font/Korean");
    ASSERT_FALSE(measuredFonts.empty());
    EXPECT_EQ(measuredFonts.back(), "Font/Korean");
    // Both hooks are static and would carry over into later tests, where the measurer would write
    // to a local vector that no longer exists.
    UILabel::SetFontResolver({});
    TextMeasure::SetMeasurer({});
    // The label still holds the name it was given; resolving happens when the print font is asked
    // for.
    EXPECT_EQ(label->GetPrintFont(), "Font/Shared");
}

TEST_F(LayoutTest, ProgressBarFillsSpritesAndSizesOtherWidgets) {
    UISprite* filled = AddSprite(*root, "Filled", 0, {});
    filled->type = UISprite::Type::Filled;
    UISprite* plain = AddSprite(*root, "Plain", 0, {}, 200);
    auto* bar = root->CreateChild("Bar")->AddComponent<UIProgressBar>();
    int changes = 0;
    EventDelegate::Add(bar->onChange, "count", [&] { ++changes; });
    bar->foregroundWidget = filled;
    bar->numberOfSteps = 5;
    bar->SetValue(0.6f);
    // Five steps mean stops at 0, 0.25, 0.5, 0.75 and 1, so 0.6 snaps to 0.5.
    EXPECT_FLOAT_EQ(filled->GetFillAmount(), 0.5f);
    EXPECT_EQ(filled->GetFilledBox({0, 0, 100, 10}), (Rect{0, 0, 50, 10}));

    bar->foregroundWidget = plain;
    bar->numberOfSteps = 0;
    bar->SetValue(0.25f);
    // A widget that is not a filled sprite is resized instead, from its full width: 200 * 0.25 =
    // 50. Zero steps switch the snapping off.
    EXPECT_EQ(plain->GetWidth(), 50);
    bar->SetValue(0.25f);
    // Setting the same value again does not count as a change.
    EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace engine::ui::testing
