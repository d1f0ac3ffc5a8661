#pragma once

#include "engine/KeptComponent.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/ValueTween.h"

namespace engine::ui {

// Fades the widget or panel on its node.
class TweenAlpha : public ValueTween<TweenAlpha, float> {
public:
    TweenAlpha() : ValueTween(1) {}

    float GetValue() const;
    void SetValue(float value);

private:
    KeptComponent<UIRect> target_;
};

}  // namespace engine::ui
