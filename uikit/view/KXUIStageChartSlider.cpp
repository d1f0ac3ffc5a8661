#include "uikit/view/KXUIStageChartSlider.h"

#include "engine/CloneMap.h"

namespace kx {

void KXUIStageChartSlider::SetRate(float rate) {
    engine::ui::UISlider* slider = m_Slider.Get();
    if (!slider) {
        return;
    }
    slider->SetValue(rate);
    engine::ui::UILabel* label = m_TopLabel.Get();
    if (!label) {
        return;
    }
    const engine::ui::UIWidget* bar = slider->foregroundWidget.Get();
    const float height = bar ? static_cast<float>(bar->GetHeight()) : 0.0f;
    label->GetTransform().SetLocalPosition({0, height * rate, 0});
}

void KXUIStageChartSlider::SetTopLabelText(const std::string& text) {
    if (engine::ui::UILabel* label = m_TopLabel.Get()) {
        label->SetText(text);
    }
}

void KXUIStageChartSlider::RemapReferences(const engine::CloneMap& map) {
    m_Slider = map.Remap(m_Slider);
    m_BottomLabel = map.Remap(m_BottomLabel);
    m_TopLabel = map.Remap(m_TopLabel);
}

}  // namespace kx
