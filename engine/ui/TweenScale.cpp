/*
 * Passes the scale straight to and from the transform, relative to the parent.
 */
#include "engine/ui/TweenScale.h"

namespace engine::ui {

Vec3 TweenScale::GetValue() const {
    return GetTransform().GetLocalScale();
}

void TweenScale::SetValue(Vec3 value) {
    GetTransform().SetLocalScale(value);
}

}  // namespace engine::ui
