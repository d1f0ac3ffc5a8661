#pragma once

#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/ui/ValueTween.h"

namespace engine::ui {

// Moves its node between two positions, local or in world space.
class TweenPosition : public ValueTween<TweenPosition, Vec3> {
public:
    TweenPosition() : ValueTween(Vec3{}) {}

    bool worldSpace = false;

    Vec3 GetValue() const;
    void SetValue(Vec3 value);
};

}  // namespace engine::ui
