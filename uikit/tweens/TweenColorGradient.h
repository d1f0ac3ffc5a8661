#pragma once

#include <memory>

#include "engine/Ref.h"
#include "engine/ui/Color.h"
#include "engine/ui/Light.h"
#include "engine/ui/Material.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "uikit/tweens/ColorGradient.h"

namespace kx {

// Tints its node by a gradient sampled at the tween factor. The target is the node's widget, else its
// sprite renderer, else its renderer's material, else its light, else the first widget below it.
class TweenColorGradient : public engine::Cloneable<TweenColorGradient, engine::ui::UITweener> {
public:
    ColorGradient gradient;

    engine::ui::Color GetValue();
    void SetValue(engine::ui::Color color);
    engine::ui::Color GetColor() { return GetValue(); }
    void SetColor(engine::ui::Color color) { SetValue(color); }
    // The gradient has no start or end value of its own; these keep the tweener's shape.
    void SetStartToCurrentValue() {}
    void SetEndToCurrentValue() {}

protected:
    void OnUpdate(float factor, bool isFinished) override { SetValue(gradient.Evaluate(factor)); }

private:
    void LookUpTarget();

    bool lookedUp_ = false;
    engine::Ref<engine::ui::UIWidget> widget_;
    std::shared_ptr<engine::ui::Material> material_;
    engine::Ref<engine::ui::SpriteRenderer> spriteRenderer_;
    engine::Ref<engine::ui::Light> light_;
};

}  // namespace kx
