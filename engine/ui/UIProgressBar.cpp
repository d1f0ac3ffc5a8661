/*
 * A new value is clamped and snapped first, then stored and drawn, and the change handlers run
 * last, so a handler already sees the new value on screen. ForceUpdate draws from the stored value
 * alone and can be called again after the widgets or the direction change.
 */
#include "engine/ui/UIProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/CloneMap.h"
#include "engine/ui/UISprite.h"

namespace engine::ui {

void UIProgressBar::SetValue(float value) {
    float next = std::clamp(value, 0.0f, 1.0f);
    // N steps leave N - 1 gaps: with 5 steps, 0.6 becomes round(2.4) / 4 = 0.5. The test also
    // keeps the divisor above zero.
    if (numberOfSteps > 1) {
        const float steps = static_cast<float>(numberOfSteps - 1);
        next = std::round(next * steps) / steps;
    }
    if (next == value_) {
        return;
    }
    value_ = next;
    ForceUpdate();
    // Restored rather than cleared, so a handler that sets another bar finds its own bar current
    // again afterwards.
    UIProgressBar* before = current_;
    current_ = this;
    EventDelegate::Execute(onChange);
    current_ = before;
}

void UIProgressBar::ForceUpdate() {
    UIWidget* foreground = foregroundWidget.Get();
    if (!foreground) {
        return;
    }
    const bool horizontal =
        fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft;
    const bool inverted =
        fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom;
    if (auto* sprite = dynamic_cast<UISprite*>(foreground);
        sprite && sprite->type == UISprite::Type::Filled) {
        sprite->fillDirection =
            horizontal ? UISprite::FillDirection::Horizontal : UISprite::FillDirection::Vertical;
        sprite->invert = inverted;
        sprite->SetFillAmount(value_);
        return;
    }
    // Without a background the full size is taken once, because the foreground is resized below:
    // measuring it again at value 0.5 would turn 200 into 100, then 50.
    if (const UIWidget* background = backgroundWidget.Get()) {
        fullSize_ = horizontal ? background->GetWidth() : background->GetHeight();
    } else if (fullSize_ < 0) {
        fullSize_ = horizontal ? foreground->GetWidth() : foreground->GetHeight();
    }
    const int size = static_cast<int>(std::lround(static_cast<float>(fullSize_) * value_));
    if (horizontal) {
        foreground->SetWidth(size);
    } else {
        foreground->SetHeight(size);
    }
}

void UIProgressBar::RemapReferences(const CloneMap& map) {
    foregroundWidget = map.Remap(foregroundWidget);
    backgroundWidget = map.Remap(backgroundWidget);
}

}  // namespace engine::ui
