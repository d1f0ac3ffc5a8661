#pragma once

#include <string>

#include "engine/ui/UIWidget.h"

namespace engine::ui {

// A whole image (by resources path) drawn over the widget; `uvRect` picks the part of it shown, in
// fractions of the image with (0, 0) at its lower left.
class UITexture : public Cloneable<UITexture, UIWidget> {
public:
    std::string texturePath;
    Rect uvRect{0, 0, 1, 1};

    DrawKind GetDrawKind() const override { return DrawKind::Texture; }
};

}  // namespace engine::ui
