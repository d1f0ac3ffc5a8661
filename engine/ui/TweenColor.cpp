/*
 * Reads and writes the widget's colour; without a widget, reading gives white and writing does
 * nothing.
 */
#include "engine/ui/TweenColor.h"

namespace engine::ui {

Color TweenColor::GetValue() const {
    const auto* widget = target_.Get(GetNode());
    return widget ? widget->GetColor() : Color::White();
}

void TweenColor::SetValue(Color value) {
    if (auto* widget = target_.Get(GetNode())) {
        widget->SetColor(value);
    }
}

}  // namespace engine::ui
