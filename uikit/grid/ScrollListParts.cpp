/*
 * Assembles a vertical scrolling list as two nested nodes and returns pointers to its components,
 * and lays such a list out again on request. Build places the grid inside the clip region and
 * hands the scroll view to a resizer on the parent; Relayout skips whichever pointer is null.
 */
#include "uikit/grid/ScrollListParts.h"

namespace kx {

ScrollListParts ScrollListParts::Build(engine::Node& parent, engine::ui::ClipRegion region, float rowHeight,
                                       engine::Node& offsetNode) {
    ScrollListParts parts;
    engine::Node* view = parent.CreateChild("ScrollView");
    parts.panel = view->AddComponent<engine::ui::UIPanel>();
    parts.panel->SetClipping(engine::ui::UIPanel::Clipping::SoftClip);
    parts.panel->SetBaseClipRegion(region);
    parts.scrollView = view->AddComponent<engine::ui::UIScrollView>();
    parts.scrollView->movement = engine::ui::UIScrollView::Movement::Vertical;
    parts.scrollView->disableDragIfFits = true;
    engine::Node* gridNode = view->CreateChild("Grid");
    // A row's origin is taken as its middle, so the grid starts half a row below the top edge:
    // with region.y 0, height 400 and rowHeight 100 it lands at 150.
    gridNode->GetTransform().SetLocalPosition({region.x, region.y + region.height / 2 - rowHeight / 2, 0});
    parts.grid = gridNode->AddComponent<engine::ui::UIGrid>();
    parts.grid->arrangement = engine::ui::UIGrid::Arrangement::Vertical;
    // Rows are named by their place in the list.
    parts.grid->sorting = engine::ui::UIGrid::Sorting::Alphabetic;
    parts.grid->cellWidth = region.width;
    parts.grid->cellHeight = rowHeight;
    parts.resizer = parent.AddComponent<KXScrollViewResizer>();
    parts.resizer->m_ScrollView = parts.scrollView;
    parts.resizer->m_OffsetTransform = &offsetNode;
    return parts;
}

void ScrollListParts::Relayout(engine::ui::UIGrid* grid, engine::ui::UIScrollView* scrollView) {
    if (grid != nullptr) {
        grid->Reposition();
    }
    if (scrollView != nullptr) {
        scrollView->ResetPosition();
    }
}

}  // namespace kx
