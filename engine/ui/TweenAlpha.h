#pragma once

#include "engine/ui/UIRect.h"
#include "engine/ui/UITweener.h"

namespace engine::ui {

// Fades the widget or panel on its node.
class TweenAlpha : public Cloneable<TweenAlpha, UITweener> {
public:
    float from = 1;
    float to = 1;

    float GetValue() const;
    void SetValue(float value);

    static TweenAlpha* Begin(Node& node, float duration, float to, float delay = 0) {
        auto* tween = UITweener::Begin<TweenAlpha>(node, duration, delay);
        tween->from = tween->GetValue();
        tween->to = to;
        tween->FinishIfInstant();
        return tween;
    }

protected:
    void OnUpdate(float value, bool isFinished) override { SetValue(from + (to - from) * value); }
};

}  // namespace engine::ui
