#pragma once

#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"

namespace engine::ui {

// Runs the fill amount of the sprite on its node between two values.
class TweenFill : public Cloneable<TweenFill, UITweener> {
public:
    float from = 1;
    float to = 1;

    float GetValue() const {
        const auto* sprite = GetNode().GetComponent<UISprite>();
        return sprite ? sprite->GetFillAmount() : 1.0f;
    }
    void SetValue(float value) {
        if (auto* sprite = GetNode().GetComponent<UISprite>()) {
            sprite->SetFillAmount(value);
        }
    }

    static TweenFill* Begin(Node& node, float duration, float to, float delay = 0) {
        auto* tween = UITweener::Begin<TweenFill>(node, duration, delay);
        tween->from = tween->GetValue();
        tween->to = to;
        tween->FinishIfInstant();
        return tween;
    }

protected:
    void OnUpdate(float value, bool isFinished) override { SetValue(from + (to - from) * value); }
};

}  // namespace engine::ui
