/*
 * Turns anchors into edges. UpdateAnchors starts from the rect's present edges, replaces those
 * that have an anchor and hands the result to ApplyEdgesInParent, which the derived class
 * supplies. Targets are measured in world space and converted to the space of this node's parent,
 * where both edge methods work. This happens on enabling, whenever anchors are set through the
 * methods here, and in Update if the mode asks for it.
 */
#include "engine/ui/UIRect.h"

#include "engine/Node.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

namespace {

Vec3 ToParentSpace(const Node& node, Vec3 world) {
    const Node* parent = node.GetParent();
    return parent ? parent->GetTransform().InverseTransformPoint(world) : world;
}

// The target's box in the space of `node`'s parent.
Rect TargetInParent(const Node& node, const Node& target) {
    const Rect world = UIRect::GetWorldRectOf(target);
    const Vec3 low = ToParentSpace(node, {world.x0, world.y0, 0});
    const Vec3 high = ToParentSpace(node, {world.x1, world.y1, 0});
    // A mirrored or half-turned parent swaps the corners, so low and high are sorted again after
    // the conversion.
    return {std::min(low.x, high.x), std::min(low.y, high.y), std::max(low.x, high.x),
            std::max(low.y, high.y)};
}

// The relative part picks a point between the box's low edge (0) and high edge (1), and the
// absolute part is added in parent units. For a box from 100 to 300, relative 1 and absolute -10
// give 290. The target is dereferenced here, so UpdateAnchors asks IsSet before each call.
float Edge(const Node& node, const AnchorPoint& anchor, bool horizontal) {
    const Rect box = TargetInParent(node, *anchor.target);
    const float from = horizontal ? box.x0 : box.y0;
    const float to = horizontal ? box.x1 : box.y1;
    return from + (to - from) * anchor.relative + anchor.absolute;
}

}  // namespace

Rect UIRect::GetWorldRectOf(const Node& target) {
    // The order matters for a node with several of these components: a widget wins over a panel,
    // and a panel over a root.
    if (const auto* widget = target.GetComponent<UIWidget>()) {
        return widget->GetWorldCorners();
    }
    if (const auto* panel = target.GetComponent<UIPanel>()) {
        return panel->GetWorldClipRect();
    }
    if (const auto* root = target.GetComponent<UIRoot>()) {
        return root->GetWorldRect();
    }
    const Vec3 p = target.GetTransform().GetPosition();
    // The box has no size, so any relative value gives the same point and just the absolute
    // offsets separate the edges.
    return {p.x, p.y, p.x, p.y};
}

void UIRect::SetAnchor(Node* target, float left, float bottom, float right, float top) {
    leftAnchor.Set(target, 0, left);
    rightAnchor.Set(target, 1, right);
    bottomAnchor.Set(target, 0, bottom);
    topAnchor.Set(target, 1, top);
    UpdateAnchors();
}

void UIRect::SetVerticalAnchor(Node* target, float bottom, float top) {
    leftAnchor.Clear();
    rightAnchor.Clear();
    bottomAnchor.Set(target, 0, bottom);
    topAnchor.Set(target, 1, top);
    UpdateAnchors();
}

void UIRect::ClearAnchors() {
    leftAnchor.Clear();
    rightAnchor.Clear();
    bottomAnchor.Clear();
    topAnchor.Clear();
}

bool UIRect::IsAnchored() const {
    return leftAnchor.IsSet() || rightAnchor.IsSet() || bottomAnchor.IsSet() || topAnchor.IsSet();
}

void UIRect::UpdateAnchors() {
    if (!IsAnchored()) {
        return;
    }
    const Node& node = GetNode();
    // Edges without an anchor keep their present place, so anchoring one side alone changes the
    // rect's extent.
    Rect edges = GetEdgesInParent();
    if (leftAnchor.IsSet()) {
        edges.x0 = Edge(node, leftAnchor, true);
    }
    if (rightAnchor.IsSet()) {
        edges.x1 = Edge(node, rightAnchor, true);
    }
    if (bottomAnchor.IsSet()) {
        edges.y0 = Edge(node, bottomAnchor, false);
    }
    if (topAnchor.IsSet()) {
        edges.y1 = Edge(node, topAnchor, false);
    }
    ApplyEdgesInParent(edges);
}

void UIRect::OnEnable() {
    UpdateAnchors();
}

void UIRect::Update() {
    if (updateAnchors == AnchorUpdate::OnUpdate) {
        UpdateAnchors();
    }
}

void UIRect::RemapReferences(const CloneMap& map) {
    for (AnchorPoint* anchor : {&leftAnchor, &rightAnchor, &bottomAnchor, &topAnchor}) {
        anchor->target = map.Remap(anchor->target);
    }
}

}  // namespace engine::ui
