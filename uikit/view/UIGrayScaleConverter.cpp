#include "uikit/view/UIGrayScaleConverter.h"

#include <algorithm>

#include "engine/CloneMap.h"
#include "engine/ui/UIWidgetMaterial.h"
#include "uikit/view/GrayScaleMaterial.h"

namespace kx {

void UIGrayScaleConverter::Awake() {
    engine::ui::UISprite* sprite = m_Sprite.Get();
    if (!sprite) {
        return;
    }
    applied_ = m_Intensity;
    material_ = MakeGrayScaleMaterial(m_Intensity);
    engine::ui::UIWidgetMaterial::Set(*sprite, material_);
}

// The toolkit rebuilds every panel's draw list each frame, so the new intensity shows on the next draw.
void UIGrayScaleConverter::Update() {
    engine::ui::UISprite* sprite = m_Sprite.Get();
    if (!sprite || !material_) {
        return;
    }
    m_Intensity = std::clamp(m_Intensity, 0.0f, 1.0f);
    if (m_Intensity == applied_ || !sprite->GetPanel()) {
        return;
    }
    applied_ = m_Intensity;
    material_->SetFloat(kGrayScaleIntensity, m_Intensity);
}

void UIGrayScaleConverter::RemapReferences(const engine::CloneMap& map) {
    m_Sprite = map.Remap(m_Sprite);
}

}  // namespace kx
