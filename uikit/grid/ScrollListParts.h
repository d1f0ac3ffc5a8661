#pragma once

#include "engine/Node.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "uikit/screen/KXScrollViewResizer.h"

namespace kx {

// The parts of a vertical list that scrolls inside a clipped region: the clipping panel with its scroll
// view, the grid that stacks the rows from the region's top edge, and the resizer that grows the region
// on tall screens.
struct ScrollListParts {
    engine::ui::UIPanel* panel = nullptr;
    engine::ui::UIScrollView* scrollView = nullptr;
    engine::ui::UIGrid* grid = nullptr;
    KXScrollViewResizer* resizer = nullptr;

    // Under `parent`: "ScrollView" (panel, scroll view) holding "Grid"; the resizer sits on `parent` and
    // moves `offsetNode`.
    static ScrollListParts Build(engine::Node& parent, engine::ui::ClipRegion region, float rowHeight,
                                 engine::Node& offsetNode);
    // The rows laid out again and the list scrolled back to its top.
    static void Relayout(engine::ui::UIGrid* grid, engine::ui::UIScrollView* scrollView);
};

}  // namespace kx
