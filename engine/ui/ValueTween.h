#pragma once

#include <cmath>
#include <type_traits>

#include "engine/ui/Color.h"
#include "engine/ui/UITweener.h"

namespace engine::ui {

// The shape every single-value tween shares: `Begin` starts from the node's current value and heads for
// `to`; each update writes the blend of `from` and `to`. `Derived` reads and writes the value
// (`GetValue`, `SetValue`); whole numbers round to the nearest.
template <class Derived, class T>
class ValueTween : public Cloneable<Derived, UITweener> {
public:
    T from;
    T to;

    static Derived* Begin(Node& node, float duration, T target, float delay = 0) {
        auto* tween = UITweener::Begin<Derived>(node, duration, delay);
        tween->from = tween->GetValue();
        tween->to = target;
        tween->FinishIfInstant();
        return tween;
    }

protected:
    explicit ValueTween(T initial) : from(initial), to(initial) {}

    void OnUpdate(float factor, bool isFinished) override {
        static_cast<Derived*>(this)->SetValue(Blend(from, to, factor));
    }

private:
    static T Blend(const T& a, const T& b, float factor) {
        if constexpr (std::is_same_v<T, Color>) {
            return Color::Lerp(a, b, factor);
        } else if constexpr (std::is_integral_v<T>) {
            return static_cast<T>(std::lround(a + (b - a) * factor));
        } else {
            return a + (b - a) * factor;
        }
    }
};

}  // namespace engine::ui
