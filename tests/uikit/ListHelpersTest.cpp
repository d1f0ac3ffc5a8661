/*
 * Tests two list helpers: one reports which row lies under the centre of a scroll view during a
 * drag, the other is a combo box that reports selections. The drag tests fire the view's callbacks
 * directly in place of real input, move the grid, and step so that the helper looks again.
 * Reported names collect in a vector, so its contents show both the order and the absence of
 * repeats. The combo box needs no steps, because Set reports at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "tests/uikit/UikitFixture.h"
#include "uikit/grid/UICenterOnChildEx.h"
#include "uikit/grid/UIComboBox.h"

namespace kx {
namespace {

// A 200 x 300 vertical list whose grid holds three rows 100 units apart, the middle one at the centre.
class CenterOnChildExTest : public testing::UikitFixture {
protected:
    void SetUp() override {
        UikitFixture::SetUp();
        engine::Node* viewNode = NewNode("ScrollView");
        auto* panel = viewNode->AddComponent<engine::ui::UIPanel>();
        panel->SetClipping(engine::ui::UIPanel::Clipping::SoftClip);
        panel->SetBaseClipRegion({0, 0, 200, 300});
        view = viewNode->AddComponent<engine::ui::UIScrollView>();
        view->movement = engine::ui::UIScrollView::Movement::Vertical;
        // Set before UICenterOnChildEx is added, so the count shows whether the helper still calls
        // a handler that was already there.
        view->onDragStarted = [this] { ++dragStarts; };
        gridNode = NewNode("Grid", viewNode);
        auto* grid = gridNode->AddComponent<engine::ui::UIGrid>();
        grid->cellWidth = 100;
        grid->cellHeight = 100;
        // Rows stay where the test puts them.
        grid->SetEnabled(false);
        // The rows land at y = 100, 0 and -100.
        for (int i = 0; i < 3; ++i) {
            NewNode("Row" + std::to_string(i), gridNode)
                ->GetTransform()
                .SetLocalPosition({0, 100.0f - 100 * i, 0});
        }
        center = gridNode->AddComponent<engine::ui::UICenterOnChild>();
        center->onCenter.push_back([this](engine::Node* child) { centred.push_back(child->GetName()); });
        gridNode->AddComponent<UICenterOnChildEx>();
    }
    // Moves the grid and leaves the panel alone, so rows pass under a fixed centre. At y = 100,
    // Row2 is at -100 + 100 = 0.
    void ScrollTo(float y) { gridNode->GetTransform().SetLocalPosition({0, y, 0}); }

    engine::ui::UIScrollView* view = nullptr;
    engine::Node* gridNode = nullptr;
    engine::ui::UICenterOnChild* center = nullptr;
    std::vector<std::string> centred;
    int dragStarts = 0;
};

TEST_F(CenterOnChildExTest, ReportsTheChildUnderTheCentreOnlyWhileDragging) {
    Step();
    EXPECT_TRUE(centred.empty());
    view->onDragStarted();
    EXPECT_EQ(dragStarts, 1);
    // Two steps but one expected entry: a child that is already centred is not reported again.
    Step(2);
    EXPECT_EQ(centred, std::vector<std::string>{"Row1"});
    ScrollTo(100);
    Step();
    EXPECT_EQ(center->GetCenteredObject(), gridNode->GetChild(2));
    view->onDragFinished();
    // Row1 is back under the centre, but the drag has ended, so no third name may appear.
    ScrollTo(0);
    Step();
    EXPECT_EQ(centred, (std::vector<std::string>{"Row1", "Row2"}));
}

TEST_F(CenterOnChildExTest, InactiveChildrenAreNeverCentred) {
    // With Row1 off, the nearest active rows are 100 units away and are too far to count.
    gridNode->GetChild(1)->SetActive(false);
    view->onDragStarted();
    Step();
    EXPECT_TRUE(centred.empty());
    // Row0 is now at 100 - 60 = 40 and is picked, so the reach lies somewhere from 40 up to, but
    // not including, 100.
    ScrollTo(-60);
    Step();
    EXPECT_EQ(centred, std::vector<std::string>{"Row0"});
}

TEST(UIComboBoxTest, SetReportsANewValueAndForgetsItUnlessKept) {
    struct Case {
        bool keepValue;
        int reportsAfterSameValueTwice;
        std::string valueAfter;
    };
    // When the value is not kept, it is cleared after each report, so the second "B" counts as new
    // and gives two reports. When kept, the second "B" equals the current value and is ignored.
    for (Case c : {Case{false, 2, ""}, Case{true, 1, "B"}}) {
        auto node = engine::Node::CreatePrototype("Combo");
        auto* combo = node->AddComponent<UIComboBox>();
        combo->keepValue = c.keepValue;
        combo->AddItem("A", 1);
        combo->AddItem("B", 2);
        int reports = 0;
        std::string seen;
        engine::ui::EventDelegate::Add(combo->onChange, "count", [&] {
            ++reports;
            // Read inside the callback, since without keepValue the value is already empty once
            // Set returns.
            seen = UIComboBox::GetCurrent()->GetValue();
        });
        combo->Set("B", true);
        combo->Set("B", true);
        EXPECT_EQ(reports, c.reportsAfterSameValueTwice) << c.keepValue;
        EXPECT_EQ(seen, "B");
        EXPECT_EQ(combo->GetValue(), c.valueAfter);
        // Neither call may report: the first has an empty value, the second passes false for
        // notification.
        combo->Set("", true);
        combo->Set("A", false);
        EXPECT_EQ(reports, c.reportsAfterSameValueTwice) << c.keepValue;
    }
}

}  // namespace
}  // namespace kx
