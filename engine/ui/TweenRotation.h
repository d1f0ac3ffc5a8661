#pragma once

#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/ui/ValueTween.h"

namespace engine::ui {

// Turns its node between two local rotations, given as angles in degrees and blended angle by angle.
class TweenRotation : public ValueTween<TweenRotation, Vec3> {
public:
    TweenRotation() : ValueTween(Vec3{}) {}

    Vec3 GetValue() const;
    void SetValue(Vec3 value);
};

}  // namespace engine::ui
