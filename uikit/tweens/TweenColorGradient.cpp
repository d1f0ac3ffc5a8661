#include "uikit/tweens/TweenColorGradient.h"

#include "engine/Node.h"
#include "engine/ui/Renderer.h"

namespace kx {

using engine::ui::Color;

void TweenColorGradient::LookUpTarget() {
    lookedUp_ = true;
    engine::Node& node = GetNode();
    widget_ = node.GetComponent<engine::ui::UIWidget>();
    if (widget_) {
        return;
    }
    spriteRenderer_ = node.GetComponent<engine::ui::SpriteRenderer>();
    if (spriteRenderer_) {
        return;
    }
    if (auto* renderer = node.GetComponent<engine::ui::Renderer>()) {
        material_ = renderer->material;
        return;
    }
    light_ = node.GetComponent<engine::ui::Light>();
    if (!light_) {
        widget_ = node.GetComponentInChildren<engine::ui::UIWidget>(true);
    }
}

Color TweenColorGradient::GetValue() {
    if (!lookedUp_) {
        LookUpTarget();
    }
    if (widget_) {
        return widget_->GetColor();
    }
    if (material_) {
        return material_->color;
    }
    if (spriteRenderer_) {
        return spriteRenderer_->color;
    }
    if (light_) {
        return light_->color;
    }
    return Color::Black();
}

void TweenColorGradient::SetValue(Color color) {
    if (!lookedUp_) {
        LookUpTarget();
    }
    if (widget_) {
        widget_->SetColor(color);
    } else if (material_) {
        material_->color = color;
    } else if (spriteRenderer_) {
        spriteRenderer_->color = color;
    } else if (light_) {
        light_->color = color;
        light_->SetEnabled(color.r + color.g + color.b > 0.01f);
    }
}

}  // namespace kx
