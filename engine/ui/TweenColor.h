#pragma once

#include "engine/ui/Color.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

// Tints the widget on its node between two colours.
class TweenColor : public Cloneable<TweenColor, UITweener> {
public:
    Color from = Color::White();
    Color to = Color::White();

    Color GetValue() const;
    void SetValue(Color value);

    static TweenColor* Begin(Node& node, float duration, Color to, float delay = 0) {
        auto* tween = UITweener::Begin<TweenColor>(node, duration, delay);
        tween->from = tween->GetValue();
        tween->to = to;
        tween->FinishIfInstant();
        return tween;
    }

protected:
    void OnUpdate(float value, bool isFinished) override { SetValue(Color::Lerp(from, to, value)); }
};

}  // namespace engine::ui
