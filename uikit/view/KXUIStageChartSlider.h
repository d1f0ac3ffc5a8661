#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"

namespace kx {

// A slider whose top label rides on the end of its bar.
class KXUIStageChartSlider : public engine::Cloneable<KXUIStageChartSlider> {
public:
    engine::Ref<engine::ui::UISlider> m_Slider;
    engine::Ref<engine::ui::UILabel> m_BottomLabel;
    engine::Ref<engine::ui::UILabel> m_TopLabel;

    void SetRate(float rate);
    void SetTopLabelText(const std::string& text);

    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace kx
