#include "engine/ui/TweenAlpha.h"

namespace engine::ui {

float TweenAlpha::GetValue() const {
    const auto* rect = GetNode().GetComponent<UIRect>();
    return rect ? rect->GetAlpha() : 1.0f;
}

void TweenAlpha::SetValue(float value) {
    if (auto* rect = GetNode().GetComponent<UIRect>()) {
        rect->SetAlpha(value);
    }
}

}  // namespace engine::ui
