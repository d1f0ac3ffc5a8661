#include "uikit/view/UIGrayScaleListConverter.h"

#include <algorithm>

#include "engine/ui/UIWidgetMaterial.h"
#include "foundation/nodes/ComponentUtil.h"
#include "uikit/view/GrayScaleMaterial.h"

namespace kx {

void UIGrayScaleListConverter::Awake() {
    std::vector<engine::ui::UISprite*> found;
    ComponentUtil::CollectInChildren(&GetNode(), found);
    if (found.empty()) {
        return;
    }
    applied_ = m_Intensity;
    material_ = MakeGrayScaleMaterial(m_Intensity);
    for (engine::ui::UISprite* sprite : found) {
        engine::ui::UIWidgetMaterial::Set(*sprite, material_);
        sprites_.emplace_back(sprite);
    }
}

// The toolkit rebuilds every panel's draw list each frame, so the new intensity shows on the next draw.
void UIGrayScaleListConverter::Update() {
    if (sprites_.empty() || !material_) {
        return;
    }
    m_Intensity = std::clamp(m_Intensity, 0.0f, 1.0f);
    if (m_Intensity == applied_) {
        return;
    }
    applied_ = m_Intensity;
    material_->SetFloat(kGrayScaleIntensity, m_Intensity);
}

}  // namespace kx
