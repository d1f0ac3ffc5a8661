/*
 * Dresses engine widgets: picks a sprite's atlas by block kind, scales a sprite to suit its atlas,
 * and carries a label's look out to a plain style and back. The sprite helpers ignore a null
 * sprite. The two label functions cover the same seven values, so a style captured from one label
 * can be put on another or restored later.
 */
#include "engine/Node.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/display/UIDisplayUtil.h"
#include "foundation/resources/ResourceCache.h"

namespace kx {

void UIDisplayUtil::SetBlockAtlas(engine::ui::UISprite* sprite, BlockType block, GimmickType /*gimmick*/,
                                  PropType /*prop*/) {
    if (sprite == nullptr) {
        return;
    }
    // When the load yields nothing, the sprite keeps the atlas it already has.
    std::shared_ptr<engine::ui::UIAtlas> atlas =
        ResourceCache::Load<engine::ui::UIAtlas>(GetBlockAtlasPath(block));
    // Panels redraw every widget each frame, so a new atlas needs no re-registration.
    if (atlas && sprite->atlas != atlas) {
        sprite->atlas = std::move(atlas);
    }
}

void UIDisplayUtil::FitSpriteScaleForAtlas(engine::ui::UISprite* sprite, std::string_view atlasPath) {
    if (sprite == nullptr) {
        return;
    }
    // The whole path must match, letter case included; every other path gets scale 1.
    const float scale = atlasPath == "Atlas/IngameAtlas" ? 0.8f : 1.0f;
    sprite->GetTransform().SetLocalScale({scale, scale, scale});
}

LabelColorStyle UIDisplayUtil::CaptureLabelStyle(const engine::ui::UILabel& label) {
    LabelColorStyle style;
    style.fontSize = label.GetFontSize();
    style.color = label.GetColor();
    style.applyGradient = label.applyGradient;
    style.gradientTop = label.gradientTop;
    style.gradientBottom = label.gradientBottom;
    style.effectStyle = label.effectStyle;
    style.effectColor = label.effectColor;
    return style;
}

// A field added to LabelColorStyle must be copied both here and in CaptureLabelStyle.
void UIDisplayUtil::ApplyLabelStyle(engine::ui::UILabel& label, const LabelColorStyle& style) {
    label.SetFontSize(style.fontSize);
    label.SetColor(style.color);
    label.applyGradient = style.applyGradient;
    label.gradientTop = style.gradientTop;
    label.gradientBottom = style.gradientBottom;
    label.effectStyle = style.effectStyle;
    label.effectColor = style.effectColor;
}

}  // namespace kx
