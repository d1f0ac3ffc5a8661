#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

// A value in [0, 1] shown by its foreground widget: a filled sprite's fill amount, or otherwise the
// foreground's width (or height) as that share of the background's (or of its own first size).
class UIProgressBar : public Cloneable<UIProgressBar> {
public:
    enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<UIWidget> foregroundWidget;
    Ref<UIWidget> backgroundWidget;
    FillDirection fillDirection = FillDirection::LeftToRight;
    // 0 or 1: continuous; otherwise the value snaps to that many evenly spaced steps.
    int numberOfSteps = 0;
    std::vector<EventDelegate> onChange;

    float GetValue() const { return value_; }
    // Clamped and snapped; runs `onChange` when the value changes.
    void SetValue(float value);
    // Shows the current value on the foreground.
    void ForceUpdate();

    // The progress bar that is running its change handlers; none otherwise.
    static UIProgressBar* GetCurrent() { return current_; }

    void Start() override { ForceUpdate(); }
    void RemapReferences(const CloneMap& map) override;

private:
    float value_ = 1;
    int fullSize_ = -1;
    static inline UIProgressBar* current_ = nullptr;
};

}  // namespace engine::ui
