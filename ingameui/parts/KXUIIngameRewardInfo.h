#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "foundation/sound/players/KXUISound.h"
#include "uikit/anim/KXValueAnimation.h"

namespace kx {

class IngameSessionInfo;

// The reward material counted during the finish time. It shows the counter without the session's
// clear bonus, which the result popup adds later; the reward flights land on its icon, which pulses and
// sounds as they come in.
class KXUIIngameRewardInfo final : public engine::Cloneable<KXUIIngameRewardInfo> {
public:
    // Sounds once a frame while rewards come in.
    engine::Ref<KXUISound> m_Sound;
    engine::Ref<KXValueAnimation> m_CurrGradePointLabelAnim;
    // The icon's pulse, replayed for every reward that comes in.
    engine::Ref<engine::ui::UITweener> m_Tween;
    engine::Ref<engine::ui::UISprite> m_Icon;

    void ResetInfo(const IngameSessionInfo* session);
    void SetReward(std::int32_t amount);
    void AddReward(std::int32_t amount);
    void SetRewardNoDirect(std::int32_t amount);
    void SetActive(bool active);
    engine::Vec3 GetIconWorldPos() const;
    std::int32_t GetReward() const { return reward_; }
    std::int32_t GetShownValue() const;

    void OnDestroy() override { session_ = nullptr; }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void RestartPulse();

    const IngameSessionInfo* session_ = nullptr;
    std::int32_t reward_ = 0;
};

}  // namespace kx
