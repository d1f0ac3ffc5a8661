#pragma once

#include "engine/KeptComponent.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/ValueTween.h"

namespace engine::ui {

// Resizes the width of the widget on its node.
class TweenWidth : public ValueTween<TweenWidth, int> {
public:
    TweenWidth() : ValueTween(100) {}

    int GetValue() const;
    void SetValue(int value);

private:
    KeptComponent<UIWidget> target_;
};

}  // namespace engine::ui
