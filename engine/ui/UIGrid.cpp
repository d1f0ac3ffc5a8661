/*
 * Places a node's children in a grid of equal cells. Reposition takes the sorted children,
 * computes a position for each, shifts the block for the pivot, and then writes the positions back
 * and reports through `onReposition`.
 */
#include "engine/ui/UIGrid.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/ui/UITools.h"

namespace engine::ui {

std::vector<Node*> UIGrid::GetChildList() const {
    std::vector<Node*> children = UITools::GetChildren(GetNode(), hideInactive);
    auto byName = [](const Node* a, const Node* b) { return a->GetName() < b->GetName(); };
    auto byX = [](const Node* a, const Node* b) {
        return a->GetTransform().GetLocalPosition().x < b->GetTransform().GetLocalPosition().x;
    };
    // The greater y comes first, so the order runs from top to bottom.
    auto byY = [](const Node* a, const Node* b) {
        return a->GetTransform().GetLocalPosition().y > b->GetTransform().GetLocalPosition().y;
    };
    // The sorts are stable: children with equal keys keep the order in which GetChildren gave
    // them.
    switch (sorting) {
        case Sorting::Alphabetic:
            std::stable_sort(children.begin(), children.end(), byName);
            break;
        case Sorting::Horizontal:
            std::stable_sort(children.begin(), children.end(), byX);
            break;
        case Sorting::Vertical:
            std::stable_sort(children.begin(), children.end(), byY);
            break;
        case Sorting::Custom:
            if (onCustomSort) {
                std::stable_sort(children.begin(), children.end(), onCustomSort);
            }
            break;
        case Sorting::None:
            break;
    }
    return children;
}

void UIGrid::Reposition() {
    // Cleared first, so an `onReposition` handler that sets it again gets another layout in the
    // next update.
    repositionNow = false;
    const std::vector<Node*> children = GetChildList();
    int x = 0, y = 0, maxX = 0, maxY = 0;
    std::vector<Vec3> positions;
    positions.reserve(children.size());
    for (const Node* child : children) {
        const float depth = child->GetTransform().GetLocalPosition().z;
        // `x` counts along a line and `y` counts lines. With Horizontal, 3 per line and 200 by 200
        // cells, the fifth child has x = 1, y = 1 and lands at (200, -200). Its own z is kept.
        positions.push_back(arrangement == Arrangement::Horizontal
                                ? Vec3{cellWidth * x, -cellHeight * y, depth}
                                : Vec3{cellWidth * y, -cellHeight * x, depth});
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
        if (++x >= maxPerLine && maxPerLine > 0) {
            x = 0;
            ++y;
        }
    }
    // Shifts by the span between the first and last cells. For 3 columns and 2 rows of 200 with an
    // offset of (0.5, 0.5), fx is 200 and fy is -100, so x runs from -200 to 200 and y from 100 to
    // -100.
    if (pivot != Pivot::TopLeft) {
        const Vec2 po = GetPivotOffset(pivot);
        const int across = arrangement == Arrangement::Horizontal ? maxX : maxY;
        const int down = arrangement == Arrangement::Horizontal ? maxY : maxX;
        const float fx = across * cellWidth * po.x;
        const float fy = -down * cellHeight * (1.0f - po.y);
        for (Vec3& p : positions) {
            p.x -= fx;
            p.y -= fy;
        }
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->GetTransform().SetLocalPosition(positions[i]);
    }
    if (onReposition) {
        onReposition();
    }
}

void UIGrid::Start() {
    Reposition();
}

void UIGrid::Update() {
    if (repositionNow) {
        Reposition();
    }
}

}  // namespace engine::ui
