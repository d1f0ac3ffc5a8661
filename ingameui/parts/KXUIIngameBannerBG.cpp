/*
 * Fits a background sprite's height to the banner and notch, again on each update so that a change
 * in either is followed.
 */
#include "ingameui/parts/KXUIIngameBannerBG.h"

#include "engine/CloneMap.h"
#include "uikit/screen/ScreenMetrics.h"

namespace kx {

void KXUIIngameBannerBG::Adjust() {
    engine::ui::UISprite* sprite = m_BGSpriteForNotch.Get();
    if (sprite == nullptr) {
        return;
    }
    const int height = ScreenMetrics::GetBannerHeightUI() + ScreenMetrics::GetNotchHeightUI();
    if (height < 1) {
        sprite->SetEnabled(false);
        return;
    }
    sprite->SetEnabled(true);
    // With a banner of 100, a notch of 40 and the default 20, the height is 160.
    sprite->SetHeight(height + m_InitNotchHeight);
}

void KXUIIngameBannerBG::RemapReferences(const engine::CloneMap& map) {
    m_BGSpriteForNotch = map.Remap(m_BGSpriteForNotch);
}

}  // namespace kx
