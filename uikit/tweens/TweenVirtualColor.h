#pragma once

#include <algorithm>

#include "engine/ui/Color.h"
#include "engine/ui/UITweener.h"

namespace kx {

// A colour that only exists for other code to read; the blend is clamped to [from, to].
class TweenVirtualColor : public engine::Cloneable<TweenVirtualColor, engine::ui::UITweener> {
public:
    engine::ui::Color from = engine::ui::Color::White();
    engine::ui::Color to = engine::ui::Color::White();

    engine::ui::Color GetValue() const { return current_; }
    void SetValue(engine::ui::Color value) { current_ = value; }
    engine::ui::Color GetColor() const { return current_; }
    void SetColor(engine::ui::Color value) { current_ = value; }
    void SetStartToCurrentValue() { from = current_; }
    void SetEndToCurrentValue() { to = current_; }

protected:
    void OnUpdate(float factor, bool isFinished) override {
        current_ = engine::ui::Color::Lerp(from, to, std::clamp(factor, 0.0f, 1.0f));
    }

private:
    engine::ui::Color current_ = engine::ui::Color::White();
};

}  // namespace kx
