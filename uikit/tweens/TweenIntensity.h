#pragma once

#include <memory>

#include "engine/Ref.h"
#include "engine/ui/Material.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"

namespace engine {
class Node;
}

namespace kx {

// An intensity kept in the alpha of a sprite renderer's or material's colour (the shader reads it from
// there). A node whose target is a toolkit sprite gets nothing written. The blend is clamped.
class TweenIntensity : public engine::Cloneable<TweenIntensity, engine::ui::UITweener> {
public:
    float from = 0;
    float to = 0;

    // Starts the node's intensity tween from its current value towards max(0, intensity); a duration of
    // 0 or less applies the end at once.
    static TweenIntensity* Begin(engine::Node& node, float duration, float intensity);

    float GetValue();
    void SetValue(float value);
    void SetStartToCurrentValue() { from = GetValue(); }
    void SetEndToCurrentValue() { to = GetValue(); }

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    void LookUpTargets();

    bool lookedUp_ = false;
    engine::Ref<engine::ui::UISprite> sprite_;
    engine::Ref<engine::ui::SpriteRenderer> spriteRenderer_;
    std::shared_ptr<engine::ui::Material> material_;
};

}  // namespace kx
