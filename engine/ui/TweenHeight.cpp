/*
 * Reads and writes the widget's height as an integer; without a widget, reading gives 0 and
 * writing does nothing.
 */
#include "engine/ui/TweenHeight.h"

namespace engine::ui {

int TweenHeight::GetValue() const {
    const auto* widget = target_.Get(GetNode());
    return widget ? widget->GetHeight() : 0;
}

void TweenHeight::SetValue(int value) {
    if (auto* widget = target_.Get(GetNode())) {
        widget->SetHeight(value);
    }
}

}  // namespace engine::ui
