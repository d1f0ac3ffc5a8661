/*
 * Converts the current touch into a share of the track's world box and passes it to the inherited
 * SetValue, which snaps it and runs the change handlers. Press and drag both read the touch's
 * position afresh, so the drag's delta is not needed.
 */
#include "engine/ui/UISlider.h"

#include "engine/ui/UICamera.h"

namespace engine::ui {

void UISlider::OnPress(bool pressed) {
    if (pressed) {
        SetFromTouch();
    }
}

void UISlider::OnDrag(Vec2) {
    SetFromTouch();
}

void UISlider::SetFromTouch() {
    const UICamera* camera = UICamera::GetMain();
    const UICamera::Touch* touch = UICamera::GetCurrentTouch();
    const UIWidget* track = backgroundWidget ? backgroundWidget.Get() : foregroundWidget.Get();
    if (!camera || !touch || !track) {
        return;
    }
    const Vec2 point = camera->ScreenToWorld(touch->position);
    const Rect box = track->GetWorldCorners();
    float value = 0;
    // Measured from the end where the fill begins: in a box from 100 to 300, a touch at 150 gives
    // 0.25 left to right and 0.75 right to left. A touch past either end falls outside 0 to 1 and
    // is clamped by SetValue.
    switch (fillDirection) {
        case FillDirection::LeftToRight:
            value = (point.x - box.x0) / box.Width();
            break;
        case FillDirection::RightToLeft:
            value = (box.x1 - point.x) / box.Width();
            break;
        case FillDirection::BottomToTop:
            value = (point.y - box.y0) / box.Height();
            break;
        case FillDirection::TopToBottom:
            value = (box.y1 - point.y) / box.Height();
            break;
    }
    SetValue(value);
}

}  // namespace engine::ui
