#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Material.h"
#include "engine/ui/UISprite.h"

namespace kx {

// Gives one sprite a greyscale material of its own and drives its intensity (0: colour, 1: grey).
class UIGrayScaleConverter : public engine::Cloneable<UIGrayScaleConverter> {
public:
    engine::Ref<engine::ui::UISprite> m_Sprite;
    // Clamped to [0, 1] each frame.
    float m_Intensity = 0.8f;

    const std::shared_ptr<engine::ui::Material>& GetMaterial() const { return material_; }

    void Awake() override;
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    std::shared_ptr<engine::ui::Material> material_;
    float applied_ = 1;
};

}  // namespace kx
