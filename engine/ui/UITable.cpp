/*
 * Lays out in two passes: the first measures every child and finds the column widths and row
 * heights, the second places the children. The measuring must finish first, because a child in a
 * later row can widen a column that earlier rows also use.
 */
#include "engine/ui/UITable.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/ui/UITools.h"

namespace engine::ui {

std::vector<Node*> UITable::GetChildList() const {
    return UITools::GetChildren(GetNode(), hideInactive);
}

void UITable::Reposition() {
    // Cleared before the work, so a request made inside onReposition survives until the next
    // Update.
    repositionNow = false;
    const std::vector<Node*> children = GetChildList();
    const std::size_t count = children.size();
    // At least 1, since an empty table would otherwise divide by zero below.
    const std::size_t perRow =
        columns > 0 ? static_cast<std::size_t>(columns) : std::max<std::size_t>(count, 1);
    std::vector<Rect> bounds(count);
    std::vector<float> columnWidth(perRow, 0);
    // Rounds up to count a partly filled row: 7 children at 3 per row give 9 / 3 = 3 rows.
    std::vector<float> rowHeight((count + perRow - 1) / perRow, 0);
    for (std::size_t i = 0; i < count; ++i) {
        bounds[i] = UITools::CalculateRelativeWidgetBounds(*children[i], *children[i], !hideInactive)
                        .value_or(Rect{});
        columnWidth[i % perRow] = std::max(columnWidth[i % perRow], bounds[i].Width());
        rowHeight[i / perRow] = std::max(rowHeight[i / perRow], bounds[i].Height());
    }
    float x = 0;
    float y = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t column = i % perRow;
        const Rect& b = bounds[i];
        Transform& transform = children[i]->GetTransform();
        const float z = transform.GetLocalPosition().z;
        // Subtracting the box's left edge allows for a child whose origin is not there: with a box
        // from -50 to 50 and padding 10, the first child goes to 60 and its left edge lands on 10.
        const float px = x + padding.x - b.x0;
        const float py = direction == Direction::Down ? -(y + padding.y) - b.y1 : y + padding.y - b.y0;
        transform.SetLocalPosition({px, py, z});
        x += columnWidth[column] + padding.x * 2;
        if (column + 1 == perRow) {
            x = 0;
            y += rowHeight[i / perRow] + padding.y * 2;
        }
    }
    if (onReposition) {
        onReposition();
    }
}

void UITable::Update() {
    if (repositionNow) {
        Reposition();
    }
}

}  // namespace engine::ui
