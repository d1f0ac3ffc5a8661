/*
 * Finds the sprite's atlas entry by name on each request, so a changed atlas or name takes effect
 * without a refresh, and cuts the box down to the filled part.
 */
#include "engine/ui/UISprite.h"

#include <algorithm>

namespace engine::ui {

void UISprite::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

const SpriteData* UISprite::GetSpriteData() const {
    return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

Rect UISprite::GetFilledBox(const Rect& box) const {
    if (type != Type::Filled) {
        return box;
    }
    Rect shown = box;
    if (fillDirection == FillDirection::Horizontal) {
        const float width = box.Width() * fillAmount_;
        // Inverting keeps the far edge fixed instead of the near one: a box from 0 to 200 filled
        // to 0.25 shows 150 to 200 rather than 0 to 50.
        if (invert) {
            shown.x0 = box.x1 - width;
        } else {
            shown.x1 = box.x0 + width;
        }
    } else {
        const float height = box.Height() * fillAmount_;
        if (invert) {
            shown.y0 = box.y1 - height;
        } else {
            shown.y1 = box.y0 + height;
        }
    }
    return shown;
}

void UISprite::MakePixelPerfect() {
    // Without a matching sprite the widget keeps its present size.
    if (const SpriteData* data = GetSpriteData()) {
        SetDimensions(data->width, data->height);
    }
}

}  // namespace engine::ui
