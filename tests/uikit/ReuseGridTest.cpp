/*
 * Tests a grid that shows a long list through a small pool of cells, moving cells that leave the
 * view to the other end and giving them new items. MakeGrid builds the panel, scroll view and
 * pool, Fill adds items and refreshes once, and ScrollTo moves the view and steps so the grid can
 * react. Each test cell records the last index it received and its number of updates. The tests
 * can thus tell which cells were refreshed as well as what they show.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ui/UIPanel.h"
#include "tests/uikit/UikitFixture.h"
#include "uikit/grid/UIReuseGrid.h"

namespace kx {
namespace {

// The index starts at -1 and is assigned by the grid through SetIndex; Fill never sets it, yet
// cells report 0, 1, 2 and so on.
class Item : public ReuseCellData {
public:
    int GetIndex() const override { return index; }
    void SetIndex(int value) override { index = value; }
    int index = -1;
};

// Remembers the item it shows and how often it was given one.
class TestCell : public engine::Cloneable<TestCell, UIReuseScrollViewCell> {
public:
    // A null item is recorded as -1, the same mark that Shown uses for an inactive cell.
    void UpdateData(ReuseCellData* item) override {
        shown = item ? item->GetIndex() : -1;
        ++updates;
    }
    int shown = -1;
    int updates = 0;
};

// A 200 x 300 clipping panel with the grid at its top-left corner and 100-unit cells.
class ReuseGridTest : public testing::UikitFixture {
protected:
    UIReuseGrid* MakeGrid(engine::ui::UIScrollView::Movement movement, int columns = 1) {
        viewNode = NewNode("ScrollView");
        auto* panel = viewNode->AddComponent<engine::ui::UIPanel>();
        panel->SetClipping(engine::ui::UIPanel::Clipping::SoftClip);
        panel->SetBaseClipRegion({0, 0, 200, 300});
        auto* view = viewNode->AddComponent<UIReuseScrollView>();
        view->movement = movement;
        engine::Node* gridNode = NewNode("Grid", viewNode);
        // The clip region is centred on the origin, so its top-left corner is (-200 / 2, 300 / 2).
        gridNode->GetTransform().SetLocalPosition({-100, 150, 0});
        auto* grid = gridNode->AddComponent<UIReuseGrid>();
        grid->m_ReuseScrollView = view;
        grid->m_cellWidth = 100;
        grid->m_cellHeight = 100;
        grid->m_Column = columns;
        // Called last because the pool is built here, from the panel, movement, cell size and
        // columns set above.
        grid->InitData([this] {
            engine::Node* node = NewNode("Cell");
            node->AddComponent<TestCell>();
            return node;
        });
        return grid;
    }
    // Passing false puts off the refresh, so the single call at the end updates each visible cell
    // once however many items are added.
    void Fill(UIReuseGrid* grid, int count) {
        for (int i = 0; i < count; ++i) {
            grid->AddItem(std::make_shared<Item>(), false);
        }
        grid->UpdateAllCellData();
    }
    void ScrollTo(float position, bool vertical = true) {
        engine::Vec3 p = viewNode->GetTransform().GetLocalPosition();
        (vertical ? p.y : p.x) = position;
        viewNode->GetTransform().SetLocalPosition(p);
        Step();
    }
    TestCell* Cell(UIReuseGrid* grid, int i) const { return grid->GetCell(i)->GetComponent<TestCell>(); }
    // Entries follow pool order, not screen order, so a wrapped cell shows up as a larger number
    // before smaller ones.
    std::vector<int> Shown(UIReuseGrid* grid) const {
        std::vector<int> shown;
        for (int i = 0; i < grid->GetCellCount(); ++i) {
            shown.push_back(grid->GetCell(i)->IsActiveSelf() ? Cell(grid, i)->shown : -1);
        }
        return shown;
    }
    int TotalUpdates(UIReuseGrid* grid) const {
        int total = 0;
        for (int i = 0; i < grid->GetCellCount(); ++i) {
            total += Cell(grid, i)->updates;
        }
        return total;
    }

    engine::Node* viewNode = nullptr;
};

TEST_F(ReuseGridTest, PoolHoldsTheVisibleCellsPlusOne) {
    UIReuseGrid* grid = MakeGrid(engine::ui::UIScrollView::Movement::Vertical);
    EXPECT_TRUE(grid->IsInit());
    // Three 100-unit rows fit into 300, and one more covers the partly visible row while
    // scrolling.
    EXPECT_EQ(grid->GetCellCount(), 4);
    Fill(grid, 10);
    EXPECT_EQ(Shown(grid), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FLOAT_EQ(grid->GetCell(3)->GetTransform().GetLocalPosition().y, -300);
    EXPECT_EQ(grid->GetCell(4), nullptr);
    EXPECT_EQ(grid->GetCellData(10), nullptr);
}

TEST_F(ReuseGridTest, OneCellScrollUpdatesOnlyTheWrappedCell) {
    UIReuseGrid* grid = MakeGrid(engine::ui::UIScrollView::Movement::Vertical);
    Fill(grid, 10);
    // Lets the grid settle at the start position, so that the counts below measure scrolling
    // alone.
    ScrollTo(0);
    const int before = TotalUpdates(grid);
    // Item 0 leaves at the top and its cell takes item 4, since 4 % 4 = 0, at y = -4 * 100. The
    // other three cells must not be touched.
    ScrollTo(100);
    EXPECT_EQ(TotalUpdates(grid) - before, 1);
    EXPECT_EQ(Shown(grid), (std::vector<int>{4, 1, 2, 3}));
    EXPECT_FLOAT_EQ(grid->GetCell(0)->GetTransform().GetLocalPosition().y, -400);
    const int afterOne = TotalUpdates(grid);
    // This moves 101 units, more than one cell, and the whole pool is refreshed: four updates,
    // although only cell 1 changes its item, from 1 to 5.
    ScrollTo(201);
    EXPECT_EQ(TotalUpdates(grid) - afterOne, 4);
    EXPECT_EQ(Shown(grid), (std::vector<int>{4, 5, 2, 3}));
}

TEST_F(ReuseGridTest, VerticalWindowStopsAtTheEndOfTheList) {
    UIReuseGrid* grid = MakeGrid(engine::ui::UIScrollView::Movement::Vertical);
    Fill(grid, 10);
    // Far past the end, the window stops at the last four items, 6 to 9. Each keeps the cell given
    // by its index modulo 4, so 8 and 9 sit in cells 0 and 1.
    ScrollTo(900);
    EXPECT_EQ(Shown(grid), (std::vector<int>{8, 9, 6, 7}));
}

TEST_F(ReuseGridTest, SpareCellsStayInactive) {
    for (auto movement :
         {engine::ui::UIScrollView::Movement::Vertical, engine::ui::UIScrollView::Movement::Horizontal}) {
        UIReuseGrid* grid = MakeGrid(movement);
        Fill(grid, 2);
        const std::vector<int> shown = Shown(grid);
        EXPECT_EQ(shown[0], 0);
        EXPECT_EQ(shown[1], 1);
        EXPECT_TRUE(std::all_of(shown.begin() + 2, shown.end(), [](int s) { return s == -1; }));
    }
}

TEST_F(ReuseGridTest, RemovingWithoutUpdateWaitsForTheNextRefill) {
    UIReuseGrid* grid = MakeGrid(engine::ui::UIScrollView::Movement::Vertical);
    Fill(grid, 5);
    // The data shrinks at once, but the cells keep their old contents, and the update count stays
    // at the 1 from Fill.
    grid->RemoveItem(grid->GetCellData(0), false);
    EXPECT_EQ(grid->MaxCellData(), 4);
    EXPECT_EQ(Shown(grid), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Cell(grid, 0)->updates, 1);
}

TEST_F(ReuseGridTest, SecondInitKeepsTheFirstFactory) {
    UIReuseGrid* grid = MakeGrid(engine::ui::UIScrollView::Movement::Vertical);
    bool called = false;
    // The pool already exists, so the new factory is dropped without being called.
    grid->InitData([&] {
        called = true;
        return NewNode("Other");
    });
    EXPECT_FALSE(called);
    EXPECT_EQ(grid->GetCellCount(), 4);
}

TEST_F(ReuseGridTest, ColumnsFillRowByRow) {
    UIReuseGrid* grid = MakeGrid(engine::ui::UIScrollView::Movement::Vertical, 2);
    // Two columns times the three visible rows plus one spare gives 8.
    EXPECT_EQ(grid->GetCellCount(), 8);
    Fill(grid, 5);
    EXPECT_EQ(Shown(grid), (std::vector<int>{0, 1, 2, 3, 4, -1, -1, -1}));
    // Index 4 in two columns is column 4 % 2 = 0 and row 4 / 2 = 2, hence x = 0 and y = -200.
    const engine::Vec3 fifth = grid->GetCell(4)->GetTransform().GetLocalPosition();
    EXPECT_FLOAT_EQ(fifth.x, 0);
    EXPECT_FLOAT_EQ(fifth.y, -200);
    EXPECT_EQ(grid->GetCell(3)->GetName(), "Cell: 1x1");
}

}  // namespace
}  // namespace kx
