#pragma once

#include "engine/ui/Geometry.h"
#include "engine/ui/UIRect.h"

namespace engine::ui {

// Clip region of a panel: centre and size in the panel node's space.
struct ClipRegion {
    float x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const ClipRegion&, const ClipRegion&) = default;
};

// A group of widgets drawn together. Panels draw in the order of their sorting order, then their depth;
// the widgets of one panel draw in the order of their depth, so any widget of a later panel covers every
// widget of an earlier one. A clipping panel shows its widgets only inside its clip region, which moves
// by the clip offset (scroll views move their content by moving the node and the offset together).
class UIPanel final : public Cloneable<UIPanel, UIRect> {
public:
    enum class Clipping { None, SoftClip, ConstrainButDontClip };

    int GetDepth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }
    int GetSortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    float GetAlpha() const override { return alpha_; }
    void SetAlpha(float alpha) override { alpha_ = alpha; }
    // Alpha times the alpha of every panel above.
    float GetFinalAlpha() const;

    Clipping GetClipping() const { return clipping_; }
    void SetClipping(Clipping clipping) { clipping_ = clipping; }
    // True when the panel hides what lies outside its region.
    bool ClipsContent() const { return clipping_ == Clipping::SoftClip; }
    bool HasClipRegion() const { return clipping_ != Clipping::None; }
    const ClipRegion& GetBaseClipRegion() const { return baseClipRegion_; }
    void SetBaseClipRegion(ClipRegion region) { baseClipRegion_ = region; }
    Vec2 GetClipOffset() const { return clipOffset_; }
    void SetClipOffset(Vec2 offset) { clipOffset_ = offset; }
    Vec2 GetClipSoftness() const { return clipSoftness_; }
    void SetClipSoftness(Vec2 softness) { clipSoftness_ = softness; }
    // The region moved by the clip offset, in the panel node's space.
    Rect GetFinalClipRect() const;
    // The final region in world space; for a panel without region, the UI root's screen.
    Rect GetWorldClipRect() const;
    // The final clip rectangle intersected with those of the clipping panels above.
    bool GetEffectiveWorldClip(Rect* clip) const;
    // Whether a world point is shown by this panel and the clipping panels above it.
    bool IsVisible(Vec2 worldPoint) const;

    // Static widgets are a promise that they do not move; kept for callers, everything is redrawn anyway.
    bool GetWidgetsAreStatic() const { return widgetsAreStatic_; }
    void SetWidgetsAreStatic(bool value) { widgetsAreStatic_ = value; }

    // The panel above this one; none at the top.
    UIPanel* GetParentPanel() const;

protected:
    Rect GetEdgesInParent() const override;
    void ApplyEdgesInParent(const Rect& edges) override;

private:
    int depth_ = 0;
    int sortingOrder_ = 0;
    float alpha_ = 1;
    Clipping clipping_ = Clipping::None;
    ClipRegion baseClipRegion_;
    Vec2 clipOffset_;
    Vec2 clipSoftness_;
    bool widgetsAreStatic_ = false;
};

}  // namespace engine::ui
