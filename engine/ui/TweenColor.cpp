#include "engine/ui/TweenColor.h"

namespace engine::ui {

Color TweenColor::GetValue() const {
    const auto* widget = GetNode().GetComponent<UIWidget>();
    return widget ? widget->GetColor() : Color::White();
}

void TweenColor::SetValue(Color value) {
    if (auto* widget = GetNode().GetComponent<UIWidget>()) {
        widget->SetColor(value);
    }
}

}  // namespace engine::ui
