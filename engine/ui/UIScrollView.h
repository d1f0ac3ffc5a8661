#pragma once

#include <functional>
#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {

class UIPanel;

// Scrolls the content under its node inside the clipping panel on the same node: moving the content
// moves the node and shifts the panel's clip offset back, so the clip region stays on screen. The
// content's bounds are measured from its widgets unless set. Within the panel, content larger than the
// region always covers it and smaller content stays inside it. Drags follow `movement`; with
// MomentumAndSpring a drag may pull past the edge and springs back after release, otherwise it is held
// at the edge at once.
class UIScrollView : public Cloneable<UIScrollView> {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted, Custom };
    enum class DragEffect { None, Momentum, MomentumAndSpring };

    Movement movement = Movement::Horizontal;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    Vec2 customMovement{1, 0};
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;
    float scrollWheelFactor = 0.25f;
    // Spring strength: the share of the way back covered per second is 1 - e^(-strength).
    float springStrength = 13;
    std::function<void()> onDragStarted;
    std::function<void()> onDragFinished;

    UIPanel* GetPanel() const;
    // The content box in the node's space: the custom bounds when set, else the widgets' box.
    Rect GetBounds() const;
    void SetBounds(Rect bounds) { customBounds_ = bounds; }
    void ClearCustomBounds() { customBounds_.reset(); }
    bool ShouldMoveHorizontally() const;
    bool ShouldMoveVertically() const;

    void MoveRelative(Vec3 delta);
    void MoveAbsolute(Vec3 delta) { MoveRelative(delta); }
    // Holds the content inside the panel: at once, or by springing back over the next frames. True when
    // the content was out of place.
    bool RestrictWithinBounds(bool instant, bool horizontal = true, bool vertical = true);
    // Places the content at its top-left (x: 0 left, 1 right; y: 0 top, 1 bottom).
    void SetDragAmount(float x, float y);
    void ResetPosition() { SetDragAmount(0, 0); }

    void Press(bool pressed);
    // `delta` in UI units.
    void Drag(Vec2 delta);
    bool IsDragging() const { return dragging_; }

    void LateUpdate() override;

private:
    Vec2 ConstrainOffset(bool horizontal, bool vertical) const;

    std::optional<Rect> customBounds_;
    bool pressed_ = false;
    bool dragging_ = false;
    bool springing_ = false;
};

}  // namespace engine::ui
