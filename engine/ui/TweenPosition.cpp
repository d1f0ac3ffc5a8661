/*
 * Reads and writes the position in the space worldSpace selects, so set that flag before reading a
 * start value.
 */
#include "engine/ui/TweenPosition.h"

namespace engine::ui {

Vec3 TweenPosition::GetValue() const {
    return worldSpace ? GetTransform().GetPosition() : GetTransform().GetLocalPosition();
}

void TweenPosition::SetValue(Vec3 value) {
    if (worldSpace) {
        GetTransform().SetPosition(value);
    } else {
        GetTransform().SetLocalPosition(value);
    }
}

}  // namespace engine::ui
