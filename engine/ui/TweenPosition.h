#pragma once

#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/ui/UITweener.h"

namespace engine::ui {

// Moves its node between two positions, local or in world space.
class TweenPosition : public Cloneable<TweenPosition, UITweener> {
public:
    Vec3 from{};
    Vec3 to{};
    bool worldSpace = false;

    Vec3 GetValue() const;
    void SetValue(Vec3 value);

    static TweenPosition* Begin(Node& node, float duration, Vec3 to, float delay = 0) {
        auto* tween = UITweener::Begin<TweenPosition>(node, duration, delay);
        tween->from = tween->GetValue();
        tween->to = to;
        tween->FinishIfInstant();
        return tween;
    }

protected:
    void OnUpdate(float value, bool isFinished) override { SetValue(from + (to - from) * value); }
};

}  // namespace engine::ui
