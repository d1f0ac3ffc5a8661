/*
 * Reads and writes the target's alpha; without a target, reading gives 1 and writing does nothing.
 */
#include "engine/ui/TweenAlpha.h"

namespace engine::ui {

float TweenAlpha::GetValue() const {
    const auto* rect = target_.Get(GetNode());
    return rect ? rect->GetAlpha() : 1.0f;
}

void TweenAlpha::SetValue(float value) {
    if (auto* rect = target_.Get(GetNode())) {
        rect->SetAlpha(value);
    }
}

}  // namespace engine::ui
