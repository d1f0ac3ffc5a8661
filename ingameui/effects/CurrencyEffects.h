#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationCurve.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISpriteAnimation.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "ingameui/effects/CurvedFlight.h"
#include "ingameui/effects/KXUIEffect.h"
#include "ingameui/parts/KXUIIngameDamageFactor.h"

namespace kx {

// One coin of a gold grant: straight to a middle point near the start, a pause, its start clip, then a
// curved flight to the gold icon that bows to a random side.
class KXUIEffect_GoldIncDirect : public engine::Cloneable<KXUIEffect_GoldIncDirect, KXUIEffect> {
public:
    enum class GoldIncDirectState {
        MovingToMid = 0,
        WaitMovingToEnd = 1,
        WaitStartAnim = 2,
        MovingToEnd = 3,
        End = 4
    };

    int m_InitDepth = 30;
    std::string m_StartClipName;
    std::string m_EndClipName;
    engine::Ref<engine::ui::Animation> m_Animation;
    engine::Ref<engine::ui::ParticleSystem> m_ParticleSystem;
    engine::Ref<engine::ui::UISpriteAnimation> m_SpriteAnimation;
    engine::Ref<engine::ui::UIWidget> m_Widget;
    engine::Ref<engine::Node> m_ScaleTransform;
    std::vector<engine::Ref<engine::ui::UIWidget>> m_WidgetList;

    void Set(engine::Vec3 start, engine::Vec3 middle, engine::Vec3 end, int depthIndex);
    float GetTotalDirectTime() const {
        return toMiddleDuration_ + toEndDuration_ + moveToEndWaitDelay_ + startClipLength_;
    }
    GoldIncDirectState GetState() const { return state_; }
    const CurvedFlight& GetSecondLeg() const { return secondLeg_; }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnCreate() override;
    void OnUpdateEffect() override;

private:
    void BuildCurve();

    engine::Vec3 startPosition_{};
    engine::Vec3 middlePosition_{};
    engine::Vec3 endPosition_{};
    engine::ui::AnimationCurve moveCurve_;
    engine::ui::AnimationCurve scaleCurve_;
    engine::ui::AnimationCurve alphaCurve_;
    float moveToEndWaitDelay_ = 0;
    float toMiddleDuration_ = 1.0f;
    float toEndDuration_ = 1.0f;
    CurvedFlight secondLeg_;
    float curveFactor_ = 0;
    float startClipLength_ = 1.0f;
    float endWait_ = 1.0f;
    GoldIncDirectState state_ = GoldIncDirectState::WaitStartAnim;
};

// The material twin of the gold piece: the same fields, tuning and phases.
class KXUIEffect_MaterialIncDirect final
    : public engine::Cloneable<KXUIEffect_MaterialIncDirect, KXUIEffect_GoldIncDirect> {};

// A factor flying to its counter: its start clip, then a curved flight bowed to the left of it, the
// arrival callback once and the end. Both point effects are carried for their templates; nothing in the
// game spawns them.
class KXUIEffect_PointFlightBase : public engine::Cloneable<KXUIEffect_PointFlightBase, KXUIEffect> {
public:
    enum class PointFlightState { WaitMovingToEnd = 0, WaitStartAnim = 1, MovingToEnd = 2 };

    int m_InitDepth = 30;
    std::string m_StartClipName;
    engine::Ref<engine::ui::UISprite> m_IconSprite;
    engine::Ref<engine::ui::Animation> m_Animation;
    engine::Ref<engine::ui::ParticleSystem> m_ParticleSystem;
    engine::Ref<engine::ui::UIWidget> m_Widget;
    engine::Ref<engine::Node> m_ScaleTransform;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void StartFlight(engine::Vec3 from, engine::Vec3 to, std::function<void()> onArrive);
    void OnUpdateEffect() override;
    virtual void OnFlightBegins() {}

    float GetFlightDuration() const { return duration_; }

private:
    engine::Vec3 start_{};
    engine::Vec3 end_{};
    engine::ui::AnimationCurve moveCurve_;
    engine::ui::AnimationCurve scaleCurve_;
    float duration_ = 1.0f;
    float startClipLength_ = 1.0f;
    float curveFactor_ = 0;
    CurvedFlight flight_;
    PointFlightState state_ = PointFlightState::WaitMovingToEnd;
    std::function<void()> onArrive_;
};

class KXUIEffect_IngameAddPointFactor final
    : public engine::Cloneable<KXUIEffect_IngameAddPointFactor, KXUIEffect_PointFlightBase> {
public:
    engine::Ref<KXUIIngameDamageFactor> m_DamageFactor;

    void Set(engine::Vec3 from, engine::Vec3 to, float factor, std::function<void()> onArrive);
    void RemapReferences(const engine::CloneMap& map) override;
};

class KXUIEffect_IngameAddAdsBoost final
    : public engine::Cloneable<KXUIEffect_IngameAddAdsBoost, KXUIEffect_PointFlightBase> {
public:
    engine::Ref<engine::ui::UISprite> m_NumberSprite;
    std::vector<engine::Ref<engine::ui::UITweener>> m_TweenerContainer;

    void Set(engine::Vec3 from, engine::Vec3 to, int mergeLevel, std::function<void()> onArrive);
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnFlightBegins() override;
};

}  // namespace kx
