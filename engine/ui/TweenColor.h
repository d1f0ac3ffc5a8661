#pragma once

#include "engine/KeptComponent.h"
#include "engine/ui/Color.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/ValueTween.h"

namespace engine::ui {

// Tints the widget on its node between two colours.
class TweenColor : public ValueTween<TweenColor, Color> {
public:
    TweenColor() : ValueTween(Color::White()) {}

    Color GetValue() const;
    void SetValue(Color value);

private:
    KeptComponent<UIWidget> target_;
};

}  // namespace engine::ui
