/*
 * Drives the short effects shown over the board: the swap trail, the combo number, the building
 * mark, the shuffle banner and the warnings. A caller places or fills an effect through its
 * setter, and the per-frame update finishes it when its time is up. The number marks and warnings
 * also correct their local position to stay within horizontal limits, so their RecalcPosition
 * belongs after the effect has been placed.
 */
#include "ingameui/effects/BoardFeedbackEffects.h"

#include <algorithm>
#include <string>

#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "engine/ui/Animation.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

namespace kx {
namespace {

void ClampLocalX(engine::Transform& transform, float low, float high) {
    engine::Vec3 local = transform.GetLocalPosition();
    local.x = std::clamp(local.x, low, high);
    transform.SetLocalPosition(local);
}

// Sampling right after Play applies the clip's pose at once, without waiting for the next
// animation update.
void SampleAnimation(const engine::Ref<engine::ui::Animation>& animation) {
    if (engine::ui::Animation* clip = animation.Get()) {
        clip->Play();
        clip->Sample();
    }
}

}  // namespace

void KXUIEffect_BlockSwapMove::Set(engine::Vec3 from, engine::Vec3 to, float duration) {
    from_ = from;
    to_ = to;
    // Turns elapsed seconds into progress: a duration of 0.25 gives a speed of 4, so progress
    // reaches 1 after a quarter second. Zero or a negative duration falls back to a speed of 1 and
    // avoids the division.
    speed_ = duration > 0 ? 1.0f / duration : 1.0f;
    SetWorldPosition(from);
    OnUpdateEffect();
}

void KXUIEffect_BlockSwapMove::OnUpdateEffect() {
    const float t = GetElapsedTime() * speed_;
    // Compares progress, not seconds. With m_Duration at 1.5, the trail would rest on its target
    // while progress runs from 1 to 1.5, because the position below is clamped to 1.
    if (t > m_Duration) {
        Finish();
        return;
    }
    const float u = std::clamp(t, 0.0f, 1.0f);
    SetWorldPosition({from_.x + (to_.x - from_.x) * u, from_.y + (to_.y - from_.y) * u, 0});
}

void KXUIEffect_BlockSwapMove::RemapReferences(const engine::CloneMap& map) {
    m_ParticlsSystem = map.Remap(m_ParticlsSystem);
}

void KXUIEffect_ComboPlus::OnCreate() {
    // Writes the cached count so that label and cache agree from the start; SetComboCount relies
    // on this when it skips an unchanged number.
    if (engine::ui::UILabel* label = m_ComboLabel.Get()) {
        label->SetText(std::to_string(lastCount_));
    }
}

void KXUIEffect_ComboPlus::SetComboCount(int count) {
    if (count != lastCount_) {
        lastCount_ = count;
        if (engine::ui::UILabel* label = m_ComboLabel.Get()) {
            label->SetText(std::to_string(count));
        }
    }
    // Stands outside the check, so a repeated count still replays the animation.
    SampleAnimation(m_Animation);
}

void KXUIEffect_ComboPlus::RecalcPosition() {
    // With the default limits, a local x of -300 becomes -270, while -100 stays as it is.
    ClampLocalX(GetTransform(), m_LeftLimitPosX, m_RightLimitPosX);
}

void KXUIEffect_ComboPlus::OnUpdateEffect() {
    if (GetElapsedTime() >= m_Duration) {
        Finish();
    }
}

void KXUIEffect_ComboPlus::RemapReferences(const engine::CloneMap& map) {
    m_ComboLabel = map.Remap(m_ComboLabel);
    m_Animation = map.Remap(m_Animation);
}

void KXUIEffect_IngameMakeBuilding::SetLevel(int level) {
    if (engine::ui::UILabel* label = m_Label.Get()) {
        label->SetText(std::to_string(level));
    }
    SampleAnimation(m_Animation);
}

void KXUIEffect_IngameMakeBuilding::RecalcPosition() {
    ClampLocalX(GetTransform(), m_LeftLimitPosX, m_RightLimitPosX);
}

void KXUIEffect_IngameMakeBuilding::OnUpdateEffect() {
    if (GetElapsedTime() >= m_Duration) {
        Finish();
    }
}

void KXUIEffect_IngameMakeBuilding::RemapReferences(const engine::CloneMap& map) {
    m_Animation = map.Remap(m_Animation);
    m_Label = map.Remap(m_Label);
}

void KXUIEffect_Shuffle::Play(engine::Vec3 position) {
    // The banner starts transparent, and it is the parent node that moves to the position, not the
    // effect's own transform.
    if (engine::ui::UIWidget* widget = m_ShffleWidget.Get()) {
        widget->SetAlpha(0);
    }
    if (engine::Node* parent = m_ShuffleParent.Get()) {
        parent->GetTransform().SetPosition(position);
    }
}

void KXUIEffect_Shuffle::OnUpdateEffect() {
    if (GetElapsedTime() >= m_Duration) {
        Finish();
    }
}

void KXUIEffect_Shuffle::RemapReferences(const engine::CloneMap& map) {
    m_ShuffleParent = map.Remap(m_ShuffleParent);
    m_ShffleWidget = map.Remap(m_ShffleWidget);
}

void KXUIEffect_WarningBase::RecalcPosition(int referenceWidth) {
    float widgetWidth = 0;
    if (engine::ui::UIWidget* widget = m_Widget.Get()) {
        widget->SetAlpha(0);
        widgetWidth = static_cast<float>(widget->GetWidth());
    }
    // The limit applies to the widget's centre, so half its width is taken off. A reference width
    // of 720 and a widget of 200 give 260, and a local x of 300 is pulled back to 260. Without a
    // widget the limit is 360.
    const float half = static_cast<float>(referenceWidth) * 0.5f - widgetWidth * 0.5f;
    engine::Vec3 local = GetTransform().GetLocalPosition();
    local.x = std::max(std::min(local.x, half), -half);
    // The offset is added to the current height, so a second call without placing the effect again
    // would raise it twice.
    local.y += m_YOffset;
    GetTransform().SetLocalPosition(local);
}

void KXUIEffect_WarningBase::OnUpdateEffect() {
    if (GetElapsedTime() >= m_Duration) {
        Finish();
    }
}

void KXUIEffect_WarningBase::RemapReferences(const engine::CloneMap& map) {
    m_Widget = map.Remap(m_Widget);
}

}  // namespace kx
