/*
 * Fades, sets and reads the colour of the backgrounds behind the stage screen. Writes go through
 * one helper that walks a loader list and passes over null loaders and those with no background
 * yet; the colour is not stored here, so a background made later does not receive it. Reads look
 * at the front loader alone and so speak for the whole list only while its backgrounds share one
 * colour.
 */
#include "boardview/tuning/BoardViewTuning.h"
#include "ingameui/main/KXUIIngameMain.h"

namespace kx {
namespace {

// A loader's background exists once the loader has awoken in the scene.
template <typename Action>
void ForEachBackground(const std::vector<engine::Ref<KXCommonBGLoader>>& loaders, Action action) {
    for (const auto& loader : loaders) {
        if (KXCommonBG* background = loader ? loader->GetCommonBG() : nullptr) {
            action(*background);
        }
    }
}

}  // namespace

void KXUIIngameMain::PlayCommonBGColor(const engine::ui::Color& color, float duration) {
    ForEachBackground(m_CommonBGLoaderList,
                      [&](KXCommonBG& background) { background.PlayBGTextureColor(color, duration); });
}

void KXUIIngameMain::SetCommonBGColor(const engine::ui::Color& color) {
    ForEachBackground(m_CommonBGLoaderList,
                      [&](KXCommonBG& background) { background.SetBGTextureColor(color); });
}

engine::ui::Color KXUIIngameMain::GetCommonBGColor() const {
    const KXCommonBGLoader* first =
        m_CommonBGLoaderList.empty() ? nullptr : m_CommonBGLoaderList.front().Get();
    const KXCommonBG* background = first != nullptr ? first->GetCommonBG() : nullptr;
    return background != nullptr ? background->GetBGColor() : engine::ui::Color{1.0f, 1.0f, 1.0f, 0.0f};
}

const engine::ui::UISprite* KXUIIngameMain::GetCommonBGPicture() const {
    const KXCommonBGLoader* first =
        m_CommonBGLoaderList.empty() ? nullptr : m_CommonBGLoaderList.front().Get();
    const KXCommonBG* background = first != nullptr ? first->GetCommonBG() : nullptr;
    // The container list may be empty or start with an unset reference, so both are checked before
    // the front entry's node is asked for its sprite.
    if (background == nullptr || background->m_BGContainer.empty() || !background->m_BGContainer.front()) {
        return nullptr;
    }
    return background->m_BGContainer.front()->GetNode().GetComponent<engine::ui::UISprite>();
}

void KXUIIngameMain::PlayBGFieldToIngameDirect(const engine::ui::Color& loadingColor) {
    const GamePropertyValues& settings = BoardViewTuning();
    // Alpha decides only which colour is used: (0.2, 0.3, 0.4, 0) gives way to m_FieldBGColor,
    // while the same colour with alpha 0.1 is taken unchanged.
    const engine::ui::Color from = loadingColor.a > 0 ? loadingColor : settings.m_FieldBGColor;
    ForEachBackground(m_FieldToINgameFadeCommonBGLoaderList, [&](KXCommonBG& background) {
        background.PlayBGTextureColorEx(from, settings.m_IngameBGColor, settings.m_BGDirectDuration);
    });
}

}  // namespace kx
