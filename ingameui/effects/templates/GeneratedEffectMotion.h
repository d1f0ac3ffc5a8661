#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UIWidget.h"

namespace kx {

// Stands in for an effect's drawn animation until art exists: every time its node is shown it scales
// its node and fades a widget from one value to another over a few seconds, then holds.
class GeneratedEffectMotion final : public engine::Cloneable<GeneratedEffectMotion> {
public:
    float duration = 0.5f;
    float fromScale = 1.0f;
    float toScale = 1.0f;
    float fromAlpha = 1.0f;
    float toAlpha = 1.0f;
    engine::Ref<engine::ui::UIWidget> widget;

    void OnEnable() override;
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Show(float fraction);
    float elapsed_ = 0;
};

}  // namespace kx
