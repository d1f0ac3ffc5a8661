#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Material.h"
#include "engine/ui/UISprite.h"

namespace kx {

// Gives every sprite of its node and children, as found at creation, one shared greyscale material and
// drives its intensity (0: colour, 1: grey).
class UIGrayScaleListConverter : public engine::Cloneable<UIGrayScaleListConverter> {
public:
    // Clamped to [0, 1] each frame.
    float m_Intensity = 0.8f;

    const std::shared_ptr<engine::ui::Material>& GetMaterial() const { return material_; }

    void Awake() override;
    void Update() override;

private:
    std::vector<engine::Ref<engine::ui::UISprite>> sprites_;
    std::shared_ptr<engine::ui::Material> material_;
    float applied_ = 1;
};

}  // namespace kx
