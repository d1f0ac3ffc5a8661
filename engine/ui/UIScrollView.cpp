/*
 * Scrolls by moving the node and its panel's clip offset in opposite directions, with MoveRelative
 * as the one place that does both. ConstrainOffset measures how far the content is out of place.
 * RestrictWithinBounds either applies that distance at once or sets springing_, and LateUpdate
 * then works it off over later frames while nothing is pressed. A gesture runs from Press(true)
 * through Drag calls to Press(false), and its start and finish callbacks depend on a drag that
 * really moved something.
 */
#include "engine/ui/UIScrollView.h"

#include <cmath>

#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITools.h"

namespace engine::ui {

namespace {

// How far content [cMin, cMax] moves to sit right against the area [aMin, aMax].
float Constrain(float cMin, float cMax, float aMin, float aMax) {
    // Content larger than the area must leave no gap at either end: content from 150 to 550 in an
    // area from 100 to 300 moves by -50, while content from 0 to 500 already covers it and stays.
    if (cMax - cMin > aMax - aMin) {
        if (cMin > aMin)
            return aMin - cMin;
        if (cMax < aMax)
            return aMax - cMax;
        return 0;
    }
    // Content that fits is pushed back inside: from 80 to 180 in an area from 100 to 300 it moves
    // by 20.
    if (cMin < aMin)
        return aMin - cMin;
    if (cMax > aMax)
        return aMax - cMax;
    return 0;
}

Rect ClipArea(const UIPanel& panel) {
    Rect area = panel.GetFinalClipRect();
    const Vec2 softness = panel.GetClipSoftness();
    // The softness is taken off every side, so content comes to rest clear of the soft edge.
    return {area.x0 + softness.x, area.y0 + softness.y, area.x1 - softness.x, area.y1 - softness.y};
}

}  // namespace

UIPanel* UIScrollView::GetPanel() const {
    return GetNode().GetComponent<UIPanel>();
}

Rect UIScrollView::GetBounds() const {
    if (customBounds_) {
        return *customBounds_;
    }
    Rect bounds;
    const Node& node = GetNode();
    std::optional<Rect> measured;
    for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
        // Boxes are taken in this node's own space, so moving the node leaves them unchanged. What
        // changes on a scroll is the clip area they are compared with.
        if (auto box = UITools::CalculateRelativeWidgetBounds(node, *node.GetChild(i))) {
            measured = measured ? measured->Encapsulate(*box) : *box;
        }
    }
    return measured.value_or(bounds);
}

bool UIScrollView::ShouldMoveHorizontally() const {
    if (movement == Movement::Vertical || (movement == Movement::Custom && customMovement.x == 0)) {
        return false;
    }
    const UIPanel* panel = GetPanel();
    // The fit test applies when disableDragIfFits is on and there is a panel. Content exactly as
    // wide as the area counts as fitting.
    return !disableDragIfFits || !panel || GetBounds().Width() > ClipArea(*panel).Width();
}

bool UIScrollView::ShouldMoveVertically() const {
    if (movement == Movement::Horizontal || (movement == Movement::Custom && customMovement.y == 0)) {
        return false;
    }
    const UIPanel* panel = GetPanel();
    return !disableDragIfFits || !panel || GetBounds().Height() > ClipArea(*panel).Height();
}

void UIScrollView::MoveRelative(Vec3 delta) {
    Transform& transform = GetTransform();
    transform.SetLocalPosition(transform.GetLocalPosition() + delta);
    if (UIPanel* panel = GetPanel()) {
        const Vec2 offset = panel->GetClipOffset();
        // The offset takes the opposite sign to the node's move. Without it the clip region would
        // travel with the content and nothing would appear to scroll.
        panel->SetClipOffset({offset.x - delta.x, offset.y - delta.y});
    }
}

Vec2 UIScrollView::ConstrainOffset(bool horizontal, bool vertical) const {
    const UIPanel* panel = GetPanel();
    if (!panel || !panel->HasClipRegion()) {
        return {};
    }
    const Rect content = GetBounds();
    const Rect area = ClipArea(*panel);
    return {horizontal ? Constrain(content.x0, content.x1, area.x0, area.x1) : 0.0f,
            vertical ? Constrain(content.y0, content.y1, area.y0, area.y1) : 0.0f};
}

bool UIScrollView::RestrictWithinBounds(bool instant, bool horizontal, bool vertical) {
    // An axis that the movement mode locks is left out, so it is neither corrected nor counted as
    // out of place.
    const Vec2 offset = ConstrainOffset(horizontal && movement != Movement::Vertical,
                                        vertical && movement != Movement::Horizontal);
    if (offset == Vec2{}) {
        springing_ = false;
        return false;
    }
    if (instant) {
        MoveRelative({offset.x, offset.y, 0});
        springing_ = false;
    } else {
        springing_ = true;
    }
    return true;
}

void UIScrollView::SetDragAmount(float x, float y) {
    const UIPanel* panel = GetPanel();
    if (!panel) {
        return;
    }
    const Rect content = GetBounds();
    const Rect area = ClipArea(*panel);
    // Content position (left and top edges) for the wanted amount.
    const float left = area.x0 - (content.Width() - area.Width()) * x;
    // At y = 1 the bottom edges meet: content 500 high in an area from 0 to 200 gets its top at
    // 200 + 300 = 500, so its bottom lies at 0. At y = 0 the tops meet at 200.
    const float top = area.y1 + (content.Height() - area.Height()) * y;
    MoveRelative({ShouldMoveHorizontally() ? left - content.x0 : 0.0f,
                  ShouldMoveVertically() ? top - content.y1 : 0.0f, 0});
}

void UIScrollView::Press(bool pressed) {
    if (pressed) {
        pressed_ = true;
        // A press stops a running spring, so the content does not slide away under the touch.
        springing_ = false;
        return;
    }
    pressed_ = false;
    if (restrictWithinPanel) {
        RestrictWithinBounds(dragEffect != DragEffect::MomentumAndSpring);
    }
    if (dragging_) {
        // Cleared before the callback, so IsDragging is already false inside it. The content has
        // also been put in place, or its spring started, by then.
        dragging_ = false;
        if (onDragFinished) {
            onDragFinished();
        }
    }
}

void UIScrollView::Drag(Vec2 delta) {
    Vec3 move{ShouldMoveHorizontally() ? delta.x : 0.0f, ShouldMoveVertically() ? delta.y : 0.0f, 0};
    if (movement == Movement::Custom) {
        move = {delta.x * customMovement.x, delta.y * customMovement.y, 0};
    }
    // A drag along a locked axis ends here, so it neither starts a gesture nor causes a finish
    // callback.
    if (move == Vec3{}) {
        return;
    }
    if (!dragging_) {
        dragging_ = true;
        if (onDragStarted) {
            onDragStarted();
        }
    }
    MoveRelative(move);
    if (restrictWithinPanel && dragEffect != DragEffect::MomentumAndSpring) {
        RestrictWithinBounds(true);
    }
}

void UIScrollView::LateUpdate() {
    if (!springing_ || pressed_) {
        return;
    }
    const Vec2 offset = ConstrainOffset(movement != Movement::Vertical, movement != Movement::Horizontal);
    // The exponential makes the motion independent of the frame rate: two short frames leave the
    // same remainder as one of their combined length. At strength 13 and 1/60 s the share is about
    // 0.195, so an offset of 100 shrinks by 19.5.
    const float share = 1.0f - std::exp(-springStrength * Time::GetUnscaledDeltaTime());
    // A share of the rest never quite reaches the end, so the last half unit is covered in one
    // move.
    if (std::abs(offset.x) < 0.5f && std::abs(offset.y) < 0.5f) {
        MoveRelative({offset.x, offset.y, 0});
        springing_ = false;
        return;
    }
    MoveRelative({offset.x * share, offset.y * share, 0});
}

}  // namespace engine::ui
