/*
 * Declares a base for flights that can wait hidden before their steps begin, and the flight of a
 * counted block's image to its mission icon. The second derives straight from KXUIEffect, so
 * StartDirect and the show delay do not apply to it; it has its own three states, which Set starts
 * anew.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationCurve.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "foundation/kinds/BlockKinds.h"
#include "ingameui/effects/CurvedFlight.h"
#include "ingameui/effects/KXUIEffect.h"

namespace kx {

// A flight that may start hidden and appear after a delay; the subclass runs once it shows.
class KXUIEffect_MissionMoveTarget : public engine::Cloneable<KXUIEffect_MissionMoveTarget, KXUIEffect> {
public:
    enum class MissionMoveTargetState { WaitingShow = 0, NextDirect = 1 };

    engine::Ref<engine::Node> m_RootObject;

    // Sets the delay and the state but not the timer, which the base restarts at activation.
    void StartDirect(float delay);
    // The time from the start to the end of the steps: a delay of 0.5 and a direct time of 1.2
    // give 1.7. The hide delay is not included.
    float GetDuration() const { return showDelay_ + GetDirectTime(); }
    // A subclass with references of its own must call this one too, or m_RootObject is not
    // remapped.
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    virtual float GetDirectTime() const { return 0; }
    // Called once per update after the effect shows. Subclasses put their steps here, since
    // overriding OnUpdateEffect would bypass the delay.
    virtual void StepDirect() {}
    void OnUpdateEffect() override;

private:
    MissionMoveTargetState showState_ = MissionMoveTargetState::WaitingShow;
    float showDelay_ = 0;
};

// The image of a block that counted for a mission: a start clip on its cell, then a curved flight to
// the mission's icon, and the arrival callback.
class KXUIEffect_IngameMissonMoveToTarget final
    : public engine::Cloneable<KXUIEffect_IngameMissonMoveToTarget, KXUIEffect> {
public:
    // Passed through in this order, once per flight.
    enum class MissionMoveState { WaitMovingToEnd = 0, WaitStartAnim = 1, MovingToEnd = 2 };
    static constexpr const char* kIngameAtlas = "Atlas/IngameAtlas";
    static constexpr const char* kColourBlockAtlas = "Atlas/Normal/IngameBlockAtlas1_Light";

    std::string m_StartClipName;
    engine::Ref<engine::ui::Animation> m_Animation;
    engine::Ref<engine::ui::UISprite> m_NumberSprite;
    engine::Ref<engine::Node> m_IconScaleTransform;
    engine::Ref<engine::ui::ParticleSystem> m_ParticleSystem;
    engine::Ref<engine::ui::UIWidget> m_Widget;
    engine::Ref<engine::Node> m_ScaleTransform;
    std::vector<engine::Ref<engine::ui::UITweener>> m_TweenerContainer;

    // An empty onArrive is allowed; the flight then just ends.
    void Set(BlockType block, GimmickType gimmick, PropType prop, int mergeLevel, engine::Vec3 from,
             engine::Vec3 to, std::function<void()> onArrive);
    // Holds for the current flight only after Set: a clip of 0.4, no wait and a flight of 0.8 give
    // 1.2. Before that it adds up the defaults, 2 seconds.
    float GetTotalDirectTime() const { return duration_ + waitDelay_ + startClipLength_; }
    float GetMovingDuration() const { return duration_; }
    float GetMovingWaitMoveToEndDelay() const { return waitDelay_; }
    float GetStartAnimDuration() const { return startClipLength_; }
    MissionMoveState GetState() const { return state_; }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnCreate() override;
    void OnPrepare() override;
    void OnUpdateEffect() override;

private:
    void ShowImage(BlockType block, GimmickType gimmick, PropType prop, int mergeLevel);
    void TakeTuning();

    engine::Vec3 start_{};
    engine::Vec3 end_{};
    engine::ui::AnimationCurve moveCurve_;
    engine::ui::AnimationCurve scaleCurve_;
    float duration_ = 1.0f;
    // Stays 0, so the first state ends at the first update.
    float waitDelay_ = 0;
    float startClipLength_ = 1.0f;
    float curveFactor_ = 0;
    CurvedFlight flight_;
    MissionMoveState state_ = MissionMoveState::WaitStartAnim;
    std::function<void()> onArrive_;
};

}  // namespace kx
