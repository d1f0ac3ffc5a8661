#include "uikit/tweens/TweenIntensity.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/ui/Renderer.h"

namespace kx {

TweenIntensity* TweenIntensity::Begin(engine::Node& node, float duration, float intensity) {
    auto* tween = UITweener::Begin<TweenIntensity>(node, duration);
    tween->from = tween->GetValue();
    tween->to = std::max(0.0f, intensity);
    tween->FinishIfInstant();
    return tween;
}

void TweenIntensity::LookUpTargets() {
    lookedUp_ = true;
    engine::Node& node = GetNode();
    sprite_ = node.GetComponent<engine::ui::UISprite>();
    spriteRenderer_ = node.GetComponent<engine::ui::SpriteRenderer>();
    if (!sprite_ && !spriteRenderer_) {
        if (auto* renderer = node.GetComponent<engine::ui::Renderer>()) {
            material_ = renderer->material;
        }
        if (!material_) {
            sprite_ = node.GetComponentInChildren<engine::ui::UISprite>(true);
        }
    }
}

float TweenIntensity::GetValue() {
    if (!lookedUp_) {
        LookUpTargets();
    }
    if (spriteRenderer_) {
        return spriteRenderer_->color.a;
    }
    return material_ ? material_->color.a : 0.0f;
}

void TweenIntensity::SetValue(float value) {
    if (!lookedUp_) {
        LookUpTargets();
    }
    if (sprite_) {
        return;
    }
    if (spriteRenderer_) {
        spriteRenderer_->color.a = value;
    } else if (material_) {
        material_->color.a = value;
    }
}

void TweenIntensity::OnUpdate(float factor, bool isFinished) {
    const float t = std::clamp(factor, 0.0f, 1.0f);
    SetValue(from + (to - from) * t);
}

}  // namespace kx
