/*
 * Keeps a widget's size and pivot, and derives its boxes and panel on demand. World corners and
 * the panel are cached against stamps and worked out again when a stamp differs; the size setters
 * zero the corner stamp to force that. The edge methods convert between edges in the parent's
 * space and position plus size. Enabling and disabling keep the shared list of drawable widgets up
 * to date.
 */
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"
#include "engine/ui/UIPanel.h"

namespace engine::ui {

namespace {

std::vector<UIWidget*>& Registry() {
    static std::vector<UIWidget*> widgets;
    return widgets;
}

// Counts from 1, so 0 stays the mark of a widget that was never enabled.
std::uint64_t NextEnableOrder() {
    static std::uint64_t counter = 0;
    return ++counter;
}

}  // namespace

// The draw call, enable order and caches start fresh, so a copy does not reuse the panel or
// corners kept for the source's node.
UIWidget::UIWidget(const UIWidget& other)
    : Cloneable(other),
      depth_(other.depth_),
      color_(other.color_),
      width_(other.width_),
      height_(other.height_),
      pivot_(other.pivot_) {}

void UIWidget::SetWidth(int width) {
    width_ = std::max(width, 0);
    worldCornersStamp_ = 0;
}
void UIWidget::SetHeight(int height) {
    height_ = std::max(height, 0);
    worldCornersStamp_ = 0;
}

// The offset is the pivot's fraction of the size: at (0.5, 0.5) a 100 x 40 widget spans -50, -20
// to 50, 20.
Rect UIWidget::GetLocalCorners() const {
    const Vec2 offset = GetPivotOffset(pivot_);
    const float x0 = -offset.x * static_cast<float>(width_);
    const float y0 = -offset.y * static_cast<float>(height_);
    return {x0, y0, x0 + static_cast<float>(width_), y0 + static_cast<float>(height_)};
}

Rect UIWidget::GetWorldCorners() const {
    const Transform& transform = GetNode().GetTransform();
    const std::uint64_t stamp = transform.GetWorldStamp();
    if (stamp == worldCornersStamp_) {
        return worldCorners_;
    }
    const Rect local = GetLocalCorners();
    const Mat4 world = transform.GetWorldMatrix();
    // All four corners are needed because a rotation can make any of them the outermost.
    const Vec3 a = world.TransformPoint({local.x0, local.y0, 0});
    const Vec3 b = world.TransformPoint({local.x1, local.y1, 0});
    const Vec3 c = world.TransformPoint({local.x0, local.y1, 0});
    const Vec3 d = world.TransformPoint({local.x1, local.y0, 0});
    worldCorners_ = {std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y}),
                     std::max({a.x, b.x, c.x, d.x}), std::max({a.y, b.y, c.y, d.y})};
    worldCornersStamp_ = stamp;
    return worldCorners_;
}

UIPanel* UIWidget::GetPanel() const {
    const std::uint64_t components = ComponentSetVersion();
    const std::uint64_t place = GetNode().GetHierarchyStamp();
    // Either a component change or a move in the tree can change the answer, so both are compared.
    // Finding no panel is cached too.
    if (panelComponentSetVersion_ != components || panelHierarchyStamp_ != place) {
        panel_ = GetNode().GetFinalComponentInParent<UIPanel>();
        panelComponentSetVersion_ = components;
        panelHierarchyStamp_ = place;
    }
    return panel_;
}

Rect UIWidget::GetEdgesInParent() const {
    const Rect local = GetLocalCorners();
    const Transform& transform = GetNode().GetTransform();
    const Vec3 p = transform.GetLocalPosition();
    const Vec3 s = transform.GetLocalScale();
    return {p.x + local.x0 * s.x, p.y + local.y0 * s.y, p.x + local.x1 * s.x, p.y + local.y1 * s.y};
}

void UIWidget::ApplyEdgesInParent(const Rect& edges) {
    Transform& transform = GetNode().GetTransform();
    const Vec3 s = transform.GetLocalScale();
    // A zero scale counts as 1, which avoids dividing by zero below.
    const float sx = s.x != 0 ? s.x : 1;
    const float sy = s.y != 0 ? s.y : 1;
    SetWidth(static_cast<int>(std::lround(edges.Width() / sx)));
    SetHeight(static_cast<int>(std::lround(edges.Height() / sy)));
    const Vec2 offset = GetPivotOffset(pivot_);
    const Vec3 p = transform.GetLocalPosition();
    // The pivot sits at its fraction between the edges: x edges 20 and 120 with offset 0.5 put it
    // at 70.
    transform.SetLocalPosition(
        {edges.x0 + offset.x * edges.Width(), edges.y0 + offset.y * edges.Height(), p.z});
}

const std::vector<UIWidget*>& UIWidget::GetDrawableWidgets() {
    return Registry();
}

void UIWidget::OnEnable() {
    enableOrder_ = NextEnableOrder();
    // A container or size source never draws: the draw list need not visit it.
    if (GetDrawKind() != DrawKind::None) {
        Registry().push_back(this);
    }
    UIRect::OnEnable();
}

void UIWidget::OnDisable() {
    if (GetDrawKind() == DrawKind::None) {
        return;
    }
    auto& widgets = Registry();
    if (auto it = std::find(widgets.begin(), widgets.end(), this); it != widgets.end()) {
        // Erasing in place keeps the remaining widgets in enable order, which swapping with the
        // last would break.
        widgets.erase(it);
    }
}

}  // namespace engine::ui
