#pragma once

#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/ui/UITweener.h"

namespace engine::ui {

// Scales its node between two local scales.
class TweenScale : public Cloneable<TweenScale, UITweener> {
public:
    Vec3 from{1, 1, 1};
    Vec3 to{1, 1, 1};

    Vec3 GetValue() const;
    void SetValue(Vec3 value);

    static TweenScale* Begin(Node& node, float duration, Vec3 to, float delay = 0) {
        auto* tween = UITweener::Begin<TweenScale>(node, duration, delay);
        tween->from = tween->GetValue();
        tween->to = to;
        tween->FinishIfInstant();
        return tween;
    }

protected:
    void OnUpdate(float value, bool isFinished) override { SetValue(from + (to - from) * value); }
};

}  // namespace engine::ui
