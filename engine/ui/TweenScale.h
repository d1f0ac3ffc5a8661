#pragma once

#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/ui/ValueTween.h"

namespace engine::ui {

// Scales its node between two local scales.
class TweenScale : public ValueTween<TweenScale, Vec3> {
public:
    TweenScale() : ValueTween(Vec3{1, 1, 1}) {}

    Vec3 GetValue() const;
    void SetValue(Vec3 value);
};

}  // namespace engine::ui
