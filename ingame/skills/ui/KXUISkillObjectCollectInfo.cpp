/*
 * Drives the display of one collect counter: text, slider and pulse are set by separate calls, so
 * a new count does not pulse by itself. A reference that is not set is skipped, and the rest still
 * updates.
 */
#include "ingame/skills/ui/KXUISkillObjectCollectInfo.h"

#include <string>

#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "foundation/nodes/TransformUtil.h"

namespace kx {

void KXUISkillObjectCollectInfo::SetCountInfo(int current, int total) {
    if (engine::ui::UILabel* label = m_CountLabel.Get()) {
        label->SetText(std::to_string(current) + " / " + std::to_string(total));
    }
    if (engine::ui::UISlider* slider = m_Slider.Get()) {
        // The casts keep the fraction: 3 of 12 gives 0.25, where an integer division would give 0.
        slider->SetValue(total != 0 ? static_cast<float>(current) / static_cast<float>(total) : 0.0f);
    }
}

void KXUISkillObjectCollectInfo::ResetInfo() {
    if (engine::ui::UITweener* tween = m_Tween.Get()) {
        // The tween is switched off before its transform goes back to the local defaults, so a
        // half-played pulse leaves no offset or scale behind.
        tween->SetEnabled(false);
        TransformUtil::ResetLocal(&tween->GetTransform());
    }
}

void KXUISkillObjectCollectInfo::PlayCollectIncCountDirect() {
    if (engine::ui::UITweener* tween = m_Tween.Get()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

engine::Vec3 KXUISkillObjectCollectInfo::GetCollectIconWorldPos() const {
    const engine::ui::UISprite* icon = m_TypeIcon.Get();
    return icon != nullptr ? icon->GetTransform().GetPosition() : engine::Vec3{};
}

void KXUISkillObjectCollectInfo::RemapReferences(const engine::CloneMap& map) {
    m_Tween = map.Remap(m_Tween);
    m_TypeIcon = map.Remap(m_TypeIcon);
    m_Slider = map.Remap(m_Slider);
    m_CountLabel = map.Remap(m_CountLabel);
}

}  // namespace kx
