#pragma once

#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/ui/UITweener.h"

namespace engine::ui {

// Turns its node between two local rotations, given as angles in degrees and blended angle by angle.
class TweenRotation : public Cloneable<TweenRotation, UITweener> {
public:
    Vec3 from{};
    Vec3 to{};

    Vec3 GetValue() const;
    void SetValue(Vec3 value);

    static TweenRotation* Begin(Node& node, float duration, Vec3 to, float delay = 0) {
        auto* tween = UITweener::Begin<TweenRotation>(node, duration, delay);
        tween->from = tween->GetValue();
        tween->to = to;
        tween->FinishIfInstant();
        return tween;
    }

protected:
    void OnUpdate(float value, bool isFinished) override { SetValue(from + (to - from) * value); }
};

}  // namespace engine::ui
