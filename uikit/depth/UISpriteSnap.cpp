/*
 * Holds this node's sprite at its image's own size, checking on each Update and resizing only when
 * width or height differs.
 */
#include "uikit/depth/UISpriteSnap.h"

#include "engine/Node.h"
#include "engine/ui/UISprite.h"

namespace kx {

void UISpriteSnap::Update() {
    auto* sprite = GetNode().GetComponent<engine::ui::UISprite>();
    const engine::ui::SpriteData* image = sprite ? sprite->GetSpriteData() : nullptr;
    if (!image) {
        return;
    }
    if (sprite->GetWidth() != image->width || sprite->GetHeight() != image->height) {
        sprite->SetDimensions(image->width, image->height);
    }
}

}  // namespace kx
