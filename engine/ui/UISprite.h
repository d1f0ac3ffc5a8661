#pragma once

#include <memory>
#include <string>

#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

// A picture from an atlas. Simple stretches it over the widget, Sliced keeps its borders, Filled shows
// `fillAmount` of it along `fillDirection` (from the left or bottom, from the other end when inverted).
// A sprite whose atlas or name is missing is drawn as a generated placeholder.
class UISprite : public Cloneable<UISprite, UIWidget> {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    std::shared_ptr<const UIAtlas> atlas;
    std::string spriteName;
    Type type = Type::Simple;
    FillDirection fillDirection = FillDirection::Horizontal;
    bool invert = false;

    float GetFillAmount() const { return fillAmount_; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount);
    // None when there is no atlas or it has no such sprite.
    const SpriteData* GetSpriteData() const;
    // The part of `box` that a filled sprite shows (the whole box for other types). Radial fills are
    // shown as a vertical fill.
    Rect GetFilledBox(const Rect& box) const;

    void MakePixelPerfect() override;
    DrawKind GetDrawKind() const override { return DrawKind::Sprite; }

private:
    float fillAmount_ = 1;
};

}  // namespace engine::ui
