#pragma once

#include <cmath>

#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

// Resizes the width of the widget on its node.
class TweenWidth : public Cloneable<TweenWidth, UITweener> {
public:
    int from = 100;
    int to = 100;

    int GetValue() const;
    void SetValue(int value);

    static TweenWidth* Begin(Node& node, float duration, int to, float delay = 0) {
        auto* tween = UITweener::Begin<TweenWidth>(node, duration, delay);
        tween->from = tween->GetValue();
        tween->to = to;
        tween->FinishIfInstant();
        return tween;
    }

protected:
    void OnUpdate(float value, bool isFinished) override {
        SetValue(static_cast<int>(std::lround(from + (to - from) * value)));
    }
};

}  // namespace engine::ui
