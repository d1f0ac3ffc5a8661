#pragma once

#include "engine/ui/UISprite.h"
#include "engine/ui/ValueTween.h"

namespace engine::ui {

// Runs the fill amount of the sprite on its node between two values.
class TweenFill : public ValueTween<TweenFill, float> {
public:
    TweenFill() : ValueTween(1) {}

    float GetValue() const {
        const auto* sprite = GetNode().GetComponent<UISprite>();
        return sprite ? sprite->GetFillAmount() : 1.0f;
    }
    void SetValue(float value) {
        if (auto* sprite = GetNode().GetComponent<UISprite>()) {
            sprite->SetFillAmount(value);
        }
    }
};

}  // namespace engine::ui
