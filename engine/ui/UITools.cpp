/*
 * Helpers over the node tree: one passes the active switch on, one lists direct children and one
 * measures widgets. The measuring walk goes depth first from the content node, turns each widget's
 * world box into the reference node's space and grows one shared optional box.
 */
#include "engine/ui/UITools.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

namespace {

void Collect(const Node& relativeTo, const Node& node, bool includeInactive, std::optional<Rect>& bounds) {
    // Returning here skips the whole subtree, not just this node's widgets.
    if (!includeInactive && !node.IsActiveInHierarchy()) {
        return;
    }
    for (const UIWidget* widget : node.GetComponents<UIWidget>()) {
        const Rect world = widget->GetWorldCorners();
        const Transform& space = relativeTo.GetTransform();
        const Vec3 a = space.InverseTransformPoint({world.x0, world.y0, 0});
        const Vec3 b = space.InverseTransformPoint({world.x1, world.y1, 0});
        // A mirrored scale can swap the two converted corners, so min and max put the edges back
        // in order.
        const Rect local{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
        // The first widget sets the box; starting from a zero box would pull the origin in.
        bounds = bounds ? bounds->Encapsulate(local) : local;
    }
    for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
        Collect(relativeTo, *node.GetChild(i), includeInactive, bounds);
    }
}

}  // namespace

void UITools::SetActive(Node& node, bool active) {
    node.SetActive(active);
}

std::optional<Rect> UITools::CalculateRelativeWidgetBounds(const Node& relativeTo, const Node& content,
                                                           bool includeInactive) {
    std::optional<Rect> bounds;
    Collect(relativeTo, content, includeInactive, bounds);
    return bounds;
}

std::vector<Node*> UITools::GetChildren(const Node& node, bool activeOnly) {
    std::vector<Node*> children;
    for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
        Node* child = node.GetChild(i);
        // Tests the child's own switch, so children still count when a node above them is off.
        if (!activeOnly || child->IsActiveSelf()) {
            children.push_back(child);
        }
    }
    return children;
}

}  // namespace engine::ui
