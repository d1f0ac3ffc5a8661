#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Geometry.h"

namespace engine {
class Node;
}

namespace engine::ui {

class UITools {
public:
    // Switches a node on or off. Widgets and panels follow their node's state on their own, so this is
    // the node's own switch; kept as the one entry the game uses.
    static void SetActive(Node& node, bool active);
    // The box around every drawn widget under `content` (itself included), in `relativeTo`'s space;
    // none when there is no such widget.
    static std::optional<Rect> CalculateRelativeWidgetBounds(const Node& relativeTo, const Node& content,
                                                             bool includeInactive = false);
    // The node's children in order, leaving out those switched off when `activeOnly` is set: what grids
    // and tables lay out.
    static std::vector<Node*> GetChildren(const Node& node, bool activeOnly);
};

}  // namespace engine::ui
