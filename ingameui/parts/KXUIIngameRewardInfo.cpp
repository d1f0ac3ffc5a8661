/*
 * Keeps the running reward total and sends the displayed part of it to an animated label.
 * ResetInfo supplies the session whose clear bonus is subtracted, so it belongs before the
 * setters. SetReward counts up from zero and pulses, AddReward sets the new number with pulse and
 * sound, and SetRewardNoDirect changes the number alone.
 */
#include "ingameui/parts/KXUIIngameRewardInfo.h"

#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "foundation/nodes/NodeUtil.h"
#include "ingame/session/IngameSessionInfo.h"

namespace kx {

void KXUIIngameRewardInfo::ResetInfo(const IngameSessionInfo* session) {
    session_ = session;
    reward_ = 0;
    if (KXValueAnimation* label = m_CurrGradePointLabelAnim.Get()) {
        label->Clear();
    }
    if (engine::ui::UITweener* tween = m_Tween.Get()) {
        tween->SetEnabled(false);
        // Stopping a pulse midway would leave its node moved, turned or scaled, so the transform
        // is put back to its rest pose by hand.
        engine::Transform& pulsed = tween->GetTransform();
        pulsed.SetLocalPosition({});
        pulsed.SetLocalRotation({});
        pulsed.SetLocalScale({1, 1, 1});
    }
}

void KXUIIngameRewardInfo::RestartPulse() {
    if (engine::ui::UITweener* tween = m_Tween.Get()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

std::int32_t KXUIIngameRewardInfo::GetShownValue() const {
    // The total itself keeps the bonus: with reward_ 120 and a bonus of 50 the label shows 70,
    // while GetReward still returns 120. Without a session nothing is subtracted.
    return reward_ - (session_ != nullptr ? session_->GetClearBuildingBonus() : 0);
}

void KXUIIngameRewardInfo::SetReward(std::int32_t amount) {
    reward_ = amount;
    if (KXValueAnimation* label = m_CurrGradePointLabelAnim.Get()) {
        label->PlayAnimation(0, GetShownValue());
    }
    RestartPulse();
}

void KXUIIngameRewardInfo::AddReward(std::int32_t amount) {
    reward_ += amount;
    if (KXValueAnimation* label = m_CurrGradePointLabelAnim.Get()) {
        label->Set(GetShownValue());
    }
    RestartPulse();
    if (KXUISound* sound = m_Sound.Get()) {
        sound->Play();
    }
}

void KXUIIngameRewardInfo::SetRewardNoDirect(std::int32_t amount) {
    reward_ = amount;
    if (KXValueAnimation* label = m_CurrGradePointLabelAnim.Get()) {
        label->Set(GetShownValue());
    }
}

void KXUIIngameRewardInfo::SetActive(bool active) {
    NodeUtil::SetActive(GetNode(), active);
    // The total is cleared on showing as well as on hiding, and the label is not touched, so a
    // reward must be set after this call.
    reward_ = 0;
}

engine::Vec3 KXUIIngameRewardInfo::GetIconWorldPos() const {
    const engine::ui::UISprite* icon = m_Icon.Get();
    return icon != nullptr ? icon->GetTransform().GetPosition() : GetNode().GetTransform().GetPosition();
}

void KXUIIngameRewardInfo::RemapReferences(const engine::CloneMap& map) {
    m_Sound = map.Remap(m_Sound);
    m_CurrGradePointLabelAnim = map.Remap(m_CurrGradePointLabelAnim);
    m_Tween = map.Remap(m_Tween);
    m_Icon = map.Remap(m_Icon);
}

}  // namespace kx
