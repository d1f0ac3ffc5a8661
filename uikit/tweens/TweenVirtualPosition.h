#pragma once

#include "uikit/tweens/VirtualVec3Tween.h"

namespace kx {

// A position that only exists for other code to read.
class TweenVirtualPosition : public VirtualVec3Tween<TweenVirtualPosition> {
public:
    engine::Vec3 Getposition() const { return GetValue(); }
    void Setposition(engine::Vec3 value) { SetValue(value); }
};

}  // namespace kx
