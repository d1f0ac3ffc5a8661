#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/ui/UISprite.h"

namespace kx {

// Grows a sprite into the extra height of tall screens and moves an offset node clear of the notch and
// banner. Base height and start position are captured once.
class KXSpriteResizer : public engine::Cloneable<KXSpriteResizer> {
public:
    engine::Ref<engine::ui::UISprite> m_Sprite;
    engine::Ref<engine::Node> m_OffsetTransform;
    bool m_AdjustIPhoneXPos = false;
    bool m_AdsBannerAdjustPos = false;
    bool m_IsTopPosScrollView = true;

    void Awake() override;
    void Start() override { Resize(); }
    void Update() override { Resize(); }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Resize();

    float baseHeight_ = 0;
    engine::Vec3 offsetStart_;
};

}  // namespace kx
