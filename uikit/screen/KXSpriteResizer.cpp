/*
 * Recomputes the sprite's height on Start and each Update from a stored base, so repeated runs do
 * not add up. The offset node is placed from the position read in Awake with the same fit value.
 */
#include "uikit/screen/KXSpriteResizer.h"

#include "engine/CloneMap.h"
#include "uikit/screen/FitOffset.h"
#include "uikit/screen/UIRootAccess.h"

namespace kx {

void KXSpriteResizer::Awake() {
    if (engine::Node* offset = m_OffsetTransform.Get()) {
        offsetStart_ = offset->GetTransform().GetLocalPosition();
    }
}

void KXSpriteResizer::Resize() {
    engine::ui::UISprite* sprite = m_Sprite.Get();
    if (!sprite) {
        return;
    }
    // Zero means not captured yet. With base 1000, gap 200 and fit 60 the sprite becomes 1140
    // high.
    if (baseHeight_ == 0) {
        baseHeight_ = static_cast<float>(sprite->GetHeight());
    }
    const float fit = FitOffset(m_AdjustIPhoneXPos, m_AdsBannerAdjustPos);
    sprite->SetHeight(static_cast<int>(baseHeight_ + UIRootAccess::GetResolutionHeightGap() - fit));
    PlaceOffsetNode(m_OffsetTransform.Get(), offsetStart_, fit, m_IsTopPosScrollView);
}

void KXSpriteResizer::RemapReferences(const engine::CloneMap& map) {
    m_Sprite = map.Remap(m_Sprite);
    m_OffsetTransform = map.Remap(m_OffsetTransform);
}

}  // namespace kx
