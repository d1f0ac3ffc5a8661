/*
 * Works out what a panel shows: its alpha and clip region, combined with those of the panels above
 * it. The clip region lives in node space as a base region plus an offset, is turned into world
 * space, and is then intersected up the chain of clipping panels.
 */
#include "engine/ui/UIPanel.h"

#include "engine/Node.h"
#include "engine/ui/UIRoot.h"

namespace engine::ui {

UIPanel* UIPanel::GetParentPanel() const {
    // Starts at the parent node, so the search does not find this panel itself.
    const Node* parent = GetNode().GetParent();
    return parent ? parent->GetFinalComponentInParent<UIPanel>() : nullptr;
}

float UIPanel::GetFinalAlpha() const {
    const UIPanel* parent = GetParentPanel();
    return alpha_ * (parent ? parent->GetFinalAlpha() : 1.0f);
}

Rect UIPanel::GetFinalClipRect() const {
    return Rect::FromCenter(baseClipRegion_.x + clipOffset_.x, baseClipRegion_.y + clipOffset_.y,
                            baseClipRegion_.width, baseClipRegion_.height);
}

Rect UIPanel::GetWorldClipRect() const {
    if (!HasClipRegion()) {
        if (const UIRoot* root = GetNode().GetComponentInParent<UIRoot>()) {
            return root->GetWorldRect();
        }
        return UIRoot::GetScreenWorldRect();
    }
    const Rect local = GetFinalClipRect();
    const Transform& transform = GetNode().GetTransform();
    const Vec3 a = transform.TransformPoint({local.x0, local.y0, 0});
    const Vec3 b = transform.TransformPoint({local.x1, local.y1, 0});
    // Sorts the corners again, since a negative scale swaps them.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Returns false and leaves `*clip` untouched when no panel in the chain clips. The first clipping
// panel sets the rectangle and later ones narrow it, so the caller need not initialise it.
bool UIPanel::GetEffectiveWorldClip(Rect* clip) const {
    bool clipped = false;
    for (const UIPanel* panel = this; panel; panel = panel->GetParentPanel()) {
        if (!panel->ClipsContent()) {
            continue;
        }
        const Rect own = panel->GetWorldClipRect();
        *clip = clipped ? clip->Intersect(own) : own;
        clipped = true;
    }
    return clipped;
}

bool UIPanel::IsVisible(Vec2 worldPoint) const {
    Rect clip;
    return !GetEffectiveWorldClip(&clip) || clip.Contains(worldPoint);
}

Rect UIPanel::GetEdgesInParent() const {
    const Rect local = GetFinalClipRect();
    const Vec3 p = GetNode().GetTransform().GetLocalPosition();
    return {p.x + local.x0, p.y + local.y0, p.x + local.x1, p.y + local.y1};
}

void UIPanel::ApplyEdgesInParent(const Rect& edges) {
    if (!HasClipRegion()) {
        return;
    }
    const Vec3 p = GetNode().GetTransform().GetLocalPosition();
    const Vec2 centre = edges.Center();
    // The reverse of GetEdgesInParent. For edges from 0 to 100, a node at x = 10 and an offset of
    // 5, the base x is 50 - 10 - 5 = 35, which reads back as a centre of 50.
    baseClipRegion_ = {centre.x - p.x - clipOffset_.x, centre.y - p.y - clipOffset_.y, edges.Width(),
                       edges.Height()};
}

}  // namespace engine::ui
