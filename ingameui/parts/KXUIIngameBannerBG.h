#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UISprite.h"

namespace kx {

// The strip behind the ad banner and the display notch; hidden while neither takes any room.
class KXUIIngameBannerBG final : public engine::Cloneable<KXUIIngameBannerBG> {
public:
    engine::Ref<engine::ui::UISprite> m_BGSpriteForNotch;
    int m_InitNotchHeight = 20;

    void Start() override { Adjust(); }
    void Update() override { Adjust(); }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Adjust();
};

}  // namespace kx
