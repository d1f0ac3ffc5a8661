/*
 * Declares two effects built on one pattern: public fields for the template's clip names,
 * particles and nodes, a Set call that supplies the end points, and private curves, lengths and a
 * CurvedFlight for the run itself. The reward effect extends KXUIEffect_MissionMoveTarget and
 * reports its length through GetDirectTime, while the building effect extends KXUIEffect directly
 * and carries a caller's callback. Each tracks its phase in a small state enum.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/AnimationCurve.h"
#include "engine/ui/UISpriteAnimation.h"
#include "ingameui/effects/CurvedFlight.h"
#include "ingameui/effects/MissionMoveEffects.h"

namespace kx {

// Reward material flying on a curve from a board cell to the reward counter; it bows to either side at
// random.
class KXUIEffect_IngameMakeReward final
    : public engine::Cloneable<KXUIEffect_IngameMakeReward, KXUIEffect_MissionMoveTarget> {
public:
    enum class MakeRewardState { PlayStartAnim = 0, WaitStartAnim = 1, Moving = 2, End = 3 };

    std::string m_StartClipName;
    std::string m_EndClipName;
    engine::Ref<engine::ui::Animation> m_Animation;
    engine::Ref<engine::ui::ParticleSystem> m_ParticleSystem;
    engine::Ref<engine::ui::UISpriteAnimation> m_SpriteAnimation;
    engine::Ref<engine::ui::UIWidget> m_Widget;
    engine::Ref<engine::Node> m_ScaleTransform;

    void Set(engine::Vec3 from, engine::Vec3 to);
    float GetFlightTime() const { return flightTime_; }
    MakeRewardState GetState() const { return state_; }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnCreate() override;
    // Counts the flight and the start clip but not the end clip: with the defaults it gives 1 + 1
    // = 2, although endClipLength_ is 1 as well.
    float GetDirectTime() const override { return flightTime_ + startClipLength_; }
    void StepDirect() override;

private:
    engine::Vec3 start_{};
    engine::Vec3 end_{};
    engine::ui::AnimationCurve moveCurve_;
    engine::ui::AnimationCurve scaleCurve_;
    engine::ui::AnimationCurve alphaCurve_;
    float flightTime_ = 1.0f;
    float startClipLength_ = 1.0f;
    float endClipLength_ = 1.0f;
    CurvedFlight flight_;
    // A new object starts at the second state, not at zero.
    MakeRewardState state_ = MakeRewardState::WaitStartAnim;
};

// The image of a building just made or bought flying on a curve to its land; the end action runs exactly
// once, also when the effect is cut short.
class KXUIEffect_FieldMoveBuilding final
    : public engine::Cloneable<KXUIEffect_FieldMoveBuilding, KXUIEffect> {
public:
    enum class MoveBuildingState { WaitMovingToEnd = 0, WaitStartAnim = 1, MovingToEnd = 2 };

    int m_InitDepth = 30;
    std::string m_StartClipName;
    engine::Ref<engine::ui::UISprite> m_IconSprite;
    engine::Ref<engine::ui::Animation> m_Animation;
    engine::Ref<engine::ui::ParticleSystem> m_ParticleSystem;
    engine::Ref<engine::ui::UIWidget> m_Widget;
    engine::Ref<engine::Node> m_ScaleTransform;
    std::vector<engine::Ref<engine::ui::UITweener>> m_TweenerContainer;

    void Set(std::uint32_t buildingId, engine::Vec3 from, engine::Vec3 to, float iconScale,
             std::function<void()> onEnd);
    // With the defaults this is 1 + 0 + 1 = 2. The three getters below return the same parts
    // singly, so a new phase has to be added to this sum too.
    float GetTotalDirectTime() const { return movingTime_ + waitTime_ + startClipLength_; }
    float GetStartAnimDuration() const { return startClipLength_; }
    float GetMovingDuration() const { return movingTime_; }
    float GetMovingWaitMoveToEndDelay() const { return waitTime_; }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnCreate() override;
    void OnUpdateEffect() override;
    void OnDeactivate() override;

private:
    // The class promises a single run of the end action, so a new way of ending should go through
    // here and not call onEnd_ itself.
    void RunEndAction();

    engine::Vec3 start_{};
    engine::Vec3 end_{};
    engine::ui::AnimationCurve moveCurve_;
    engine::ui::AnimationCurve scaleCurve_;
    float movingTime_ = 1.0f;
    float waitTime_ = 0;
    float startClipLength_ = 1.0f;
    float curveFactor_ = 0;
    CurvedFlight flight_;
    MoveBuildingState state_ = MoveBuildingState::WaitMovingToEnd;
    // Whatever the function captures by pointer or reference has to live until the effect ends;
    // calling an empty std::function throws.
    std::function<void()> onEnd_;
};

}  // namespace kx
