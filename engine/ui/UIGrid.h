#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Pivot.h"

namespace engine {
class Node;
}

namespace engine::ui {

// Lays its children out in cells: Horizontal fills rows left to right (`maxPerLine` per row, 0: one row),
// Vertical fills columns top to bottom. The first cell sits at the node; the pivot moves the whole
// block so that it sits at that pivot of the laid-out box. Repositions when it starts and, after
// `repositionNow` was set, in its next update.
class UIGrid : public Cloneable<UIGrid> {
public:
    enum class Arrangement { Horizontal, Vertical };
    enum class Sorting { None, Alphabetic, Horizontal, Vertical, Custom };

    Arrangement arrangement = Arrangement::Horizontal;
    Sorting sorting = Sorting::None;
    Pivot pivot = Pivot::TopLeft;
    int maxPerLine = 0;
    float cellWidth = 200;
    float cellHeight = 200;
    bool hideInactive = true;
    bool repositionNow = false;
    std::function<bool(const Node*, const Node*)> onCustomSort;
    std::function<void()> onReposition;

    // The children that take cells, in cell order.
    std::vector<Node*> GetChildList() const;
    void Reposition();

    void Start() override;
    void Update() override;
};

}  // namespace engine::ui
