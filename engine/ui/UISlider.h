#pragma once

#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UIProgressBar.h"

namespace engine::ui {

// A progress bar that the player sets by pressing and dragging on its node's collider: the value is
// where the touch lies along the background (or the foreground's full box).
class UISlider : public Cloneable<UISlider, UIProgressBar>, public UIEventHandler {
public:
    void OnPress(bool pressed) override;
    void OnDrag(Vec2 delta) override;

private:
    void SetFromTouch();
};

}  // namespace engine::ui
