#pragma once

#include "uikit/tweens/VirtualVec3Tween.h"

namespace kx {

// A scale that only exists for other code to read.
class TweenVirtualScale : public VirtualVec3Tween<TweenVirtualScale> {
public:
    engine::Vec3 GetScale() const { return GetValue(); }
    void SetScale(engine::Vec3 value) { SetValue(value); }
};

}  // namespace kx
