#pragma once

#include <cstdint>

#include "engine/ui/Color.h"
#include "engine/ui/UILabel.h"

namespace kx {

// One label's look, as captured from a label and applied to another.
struct LabelColorStyle {
    int32_t fontSize = 0;
    engine::ui::Color color;
    bool applyGradient = false;
    engine::ui::Color gradientTop;
    engine::ui::Color gradientBottom;
    engine::ui::UILabel::Effect effectStyle = engine::ui::UILabel::Effect::None;
    engine::ui::Color effectColor;
};

}  // namespace kx
