/*
 * Reads and writes the widget's width as an integer; without a widget, reading gives 0 and writing
 * does nothing.
 */
#include "engine/ui/TweenWidth.h"

namespace engine::ui {

int TweenWidth::GetValue() const {
    const auto* widget = target_.Get(GetNode());
    return widget ? widget->GetWidth() : 0;
}

void TweenWidth::SetValue(int value) {
    if (auto* widget = target_.Get(GetNode())) {
        widget->SetWidth(value);
    }
}

}  // namespace engine::ui
