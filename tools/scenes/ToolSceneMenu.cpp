/*
 * Builds a tool scene's menu as one node with its own panel: a title bar, a status line that
 * starts empty, and a grid of buttons wired to their entries' actions. Status finds the line again
 * by the node name that Build gave it, so the two must keep using the same constant.
 */
#include "tools/scenes/ToolSceneMenu.h"

#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIPanel.h"
#include "popups/core/templates/PopupWidgets.h"

namespace kx {
namespace {

using W = PopupWidgets;

constexpr int kColumns = 3;
constexpr float kButtonWidth = 220;
constexpr float kButtonHeight = 80;
constexpr float kGap = 16;
// The lowest row's centre, clear of the screen's bottom edge.
constexpr float kBottomRowY = -560;

}  // namespace

engine::Node* ToolSceneMenu::Build(engine::Node* parent, const std::string& title, int panelDepth,
                                   const std::vector<Entry>& entries) {
    engine::Node* menu = parent != nullptr ? parent->CreateChild(kNodeName) : engine::Node::Create(kNodeName);
    menu->AddComponent<engine::ui::UIPanel>()->SetDepth(panelDepth);
    W::AddSprite(*menu, "TitleBar", "popup_bg", {-350, 520, 350, 630}, 0);
    W::AddLabel(*menu, "Title", title, {-330, 580, 330, 625}, 1, 36);
    W::AddLabel(*menu, kStatusName, "", {-330, 528, 330, 572}, 1, 24);
    // Rounds up: 7 entries in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (static_cast<int>(entries.size()) + kColumns - 1) / kColumns;
    for (size_t i = 0; i < entries.size(); ++i) {
        const int row = static_cast<int>(i) / kColumns;
        const int column = static_cast<int>(i) % kColumns;
        // Centres the columns on x = 0: offsets of -1, 0 and 1 times 236 give -236, 0 and 236.
        const float x = (static_cast<float>(column) - (kColumns - 1) * 0.5f) * (kButtonWidth + kGap);
        // The first row is the highest: with 3 rows, row 0 lies at -560 + 2 * 96 = -368 and row 2
        // at -560.
        const float y = kBottomRowY + static_cast<float>(rows - 1 - row) * (kButtonHeight + kGap);
        const auto box = engine::ui::Rect::FromCenter(x, y, kButtonWidth, kButtonHeight);
        UIButton* button = W::AddButton(*menu, entries[i].name, "btn_no", entries[i].caption, box, 2);
        engine::ui::EventDelegate::Add(button->onClick, entries[i].name, entries[i].action);
    }
    return menu;
}

engine::ui::UILabel* ToolSceneMenu::Status(engine::Node& menu) {
    engine::Node* status = menu.Find(kStatusName);
    return status != nullptr ? status->GetComponent<engine::ui::UILabel>() : nullptr;
}

}  // namespace kx
