#pragma once

#include "engine/Math.h"
#include "engine/ui/UITweener.h"

namespace kx {

// A three-part value that only exists for other code to read; not clamped, so an overshooting curve
// overshoots it. The virtual position and scale tweens are this with their own accessor names.
template <class Derived>
class VirtualVec3Tween : public engine::Cloneable<Derived, engine::ui::UITweener> {
public:
    engine::Vec3 from;
    engine::Vec3 to;

    engine::Vec3 GetValue() const { return current_; }
    void SetValue(engine::Vec3 value) { current_ = value; }
    void SetStartToCurrentValue() { from = current_; }
    void SetEndToCurrentValue() { to = current_; }

protected:
    void OnUpdate(float factor, bool isFinished) override { current_ = from * (1 - factor) + to * factor; }

private:
    engine::Vec3 current_;
};

}  // namespace kx
