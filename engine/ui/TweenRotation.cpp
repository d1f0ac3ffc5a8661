/*
 * Passes Euler angles straight to and from the transform, always in local space.
 */
#include "engine/ui/TweenRotation.h"

namespace engine::ui {

Vec3 TweenRotation::GetValue() const {
    return GetTransform().GetLocalEulerAngles();
}

void TweenRotation::SetValue(Vec3 value) {
    GetTransform().SetLocalEulerAngles(value);
}

}  // namespace engine::ui
