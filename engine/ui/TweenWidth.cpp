#include "engine/ui/TweenWidth.h"

namespace engine::ui {

int TweenWidth::GetValue() const {
    const auto* widget = GetNode().GetComponent<UIWidget>();
    return widget ? widget->GetWidth() : 0;
}

void TweenWidth::SetValue(int value) {
    if (auto* widget = GetNode().GetComponent<UIWidget>()) {
        widget->SetWidth(value);
    }
}

}  // namespace engine::ui
