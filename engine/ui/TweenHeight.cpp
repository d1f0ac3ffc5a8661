#include "engine/ui/TweenHeight.h"

namespace engine::ui {

int TweenHeight::GetValue() const {
    const auto* widget = GetNode().GetComponent<UIWidget>();
    return widget ? widget->GetHeight() : 0;
}

void TweenHeight::SetValue(int value) {
    if (auto* widget = GetNode().GetComponent<UIWidget>()) {
        widget->SetHeight(value);
    }
}

}  // namespace engine::ui
