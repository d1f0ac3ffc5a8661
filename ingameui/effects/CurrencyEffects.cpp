/*
 * Moves gold and point pieces across the UI in timed phases. A Set call stores the positions,
 * copies the board tuning and chooses the first phase; later OnUpdateEffect calls advance a state
 * machine until Finish. One update handles one phase, and a phase change made there resets the
 * elapsed time, so a duration counts from the start of its own phase. The point effects share a
 * single flight: their Set methods call StartFlight and then fill in their own display, and
 * OnFlightBegins lets a subclass act when the curved leg starts. Set has to come before the
 * updates, which rely on the values it stores.
 */
#include "ingameui/effects/CurrencyEffects.h"

#include <algorithm>
#include <utility>

#include "boardview/tuning/BoardViewTuning.h"
#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "engine/ui/Animation.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISpriteAnimation.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "foundation/display/UIDisplayUtil.h"
#include "ingameui/effects/EffectParts.h"

namespace kx {
namespace {

// Does not clamp t, so callers must keep it within 0..1 to stay between a and b. From 2 to 10 with
// t = 0.25 a component becomes 4.
engine::Vec3 Lerp(engine::Vec3 a, engine::Vec3 b, float t) {
    return a + (b - a) * t;
}

}  // namespace

void KXUIEffect_GoldIncDirect::OnCreate() {
    EffectParts::SetAlpha(m_Widget.Get(), 1);
}

// Rewrites the state a previous run may have left behind (alpha, scale, trail, phase), so a piece
// can be sent off again.
void KXUIEffect_GoldIncDirect::Set(engine::Vec3 start, engine::Vec3 middle, engine::Vec3 end,
                                   int depthIndex) {
    if (engine::ui::UISpriteAnimation* frames = m_SpriteAnimation.Get()) {
        frames->ResetToBeginning();
        frames->Play();
    }
    for (const auto& entry : m_WidgetList) {
        if (engine::ui::UIWidget* widget = entry.Get()) {
            // The listed widgets share one depth: with the default m_InitDepth of 30, a depthIndex
            // of 3 gives 33. Empty entries are skipped.
            widget->SetDepth(depthIndex + m_InitDepth);
        }
    }
    SetWorldPosition(start);
    // Read back from the transform after placing, so the first leg starts where the node really
    // stands.
    startPosition_ = GetTransform().GetPosition();
    middlePosition_ = middle;
    endPosition_ = end;
    EffectParts::SetUniformScale(m_ScaleTransform.Get(), 1);
    const GamePropertyValues& tuning = BoardViewTuning();
    // Curves and durations are kept as members, so the updates of this run do not consult the
    // tuning again.
    moveCurve_ = tuning.m_GoldIncDirectMoveAnim;
    scaleCurve_ = tuning.m_GoldIncDirectScaleAnim;
    alphaCurve_ = tuning.m_GoldIncDirectAlphaAnim;
    toMiddleDuration_ = tuning.m_GoldIncDirectDuration;
    toEndDuration_ = tuning.m_GoldIncDirectMiddleDuration;
    moveToEndWaitDelay_ = tuning.m_GoldIncDirectMoveToEndWaitDelay;
    curveFactor_ = tuning.m_GoldIncDirectCurveFactor;
    EffectParts::SetAlpha(m_Widget.Get(), 1);
    // A missing animation or clip gives 0, which lets WaitStartAnim pass on its first update.
    startClipLength_ = EffectParts::ClipLength(m_Animation.Get(), m_StartClipName);
    endWait_ = 0;
    EffectParts::RestartTrail(m_ParticleSystem.Get());
    state_ = GoldIncDirectState::MovingToMid;
}

// Called once per run, on leaving WaitStartAnim: the random side is drawn here and then stays the
// same for the whole second leg. Drawing it on each update would make the piece jump between the
// two sides.
void KXUIEffect_GoldIncDirect::BuildCurve() {
    secondLeg_ = CurvedFlight::Make(middlePosition_, endPosition_,
                                    CurvedFlight::RandomSide(middlePosition_, endPosition_), curveFactor_);
}

void KXUIEffect_GoldIncDirect::OnUpdateEffect() {
    const float elapsed = GetElapsedTime();
    switch (state_) {
        case GoldIncDirectState::MovingToMid:
            // With a duration of 0.4, an elapsed time of 0.1 gives t = 0.25. A duration of zero or
            // less goes straight to the middle point instead of dividing by it.
            SetWorldPosition(
                Lerp(startPosition_, middlePosition_,
                     toMiddleDuration_ > 0 ? std::min(1.0f, elapsed / toMiddleDuration_) : 1.0f));
            if (elapsed >= toMiddleDuration_) {
                SetWorldPosition(middlePosition_);
                state_ = GoldIncDirectState::WaitMovingToEnd;
                ResetElapsedTime();
            }
            return;
        case GoldIncDirectState::WaitMovingToEnd:
            if (elapsed >= moveToEndWaitDelay_) {
                // The timer is reset together with the start of the clip, so the next phase
                // measures the clip from its first moment.
                EffectParts::PlayClip(m_Animation.Get(), m_StartClipName);
                state_ = GoldIncDirectState::WaitStartAnim;
                ResetElapsedTime();
            }
            return;
        case GoldIncDirectState::WaitStartAnim:
            if (elapsed >= startClipLength_) {
                BuildCurve();
                state_ = GoldIncDirectState::MovingToEnd;
                ResetElapsedTime();
            }
            return;
        case GoldIncDirectState::MovingToEnd: {
            if (moveCurve_.GetKeys().empty()) {
                return;
            }
            // On the last update u can pass 1: 0.55 s into a 0.5 s leg gives 1.1. The move curve
            // is then read at 1, while the alpha and scale curves receive 1.1 unchanged.
            const float u = toEndDuration_ > 0 ? elapsed / toEndDuration_ : 1.0f;
            SetWorldPosition(secondLeg_.At(moveCurve_.Evaluate(std::min(1.0f, u))));
            EffectParts::SetAlpha(m_Widget.Get(), alphaCurve_.Evaluate(u));
            EffectParts::SetUniformScale(m_ScaleTransform.Get(), scaleCurve_.Evaluate(u));
            if (elapsed >= toEndDuration_) {
                EffectParts::SetTrailLooping(m_ParticleSystem.Get(), false);
                // Lands exactly on the target, even if the move curve does not end at 1 or the
                // last step fell short.
                SetWorldPosition(endPosition_);
                state_ = GoldIncDirectState::End;
                ResetElapsedTime();
                EffectParts::PlayClip(m_Animation.Get(), m_EndClipName);
            }
            return;
        }
        case GoldIncDirectState::End:
            if (elapsed >= endWait_) {
                Finish();
            }
            return;
    }
}

// Sends the reference members through the map, so that a copy refers to its own counterparts. A
// reference member added to the class needs a line here too.
void KXUIEffect_GoldIncDirect::RemapReferences(const engine::CloneMap& map) {
    m_Animation = map.Remap(m_Animation);
    m_ParticleSystem = map.Remap(m_ParticleSystem);
    m_SpriteAnimation = map.Remap(m_SpriteAnimation);
    m_Widget = map.Remap(m_Widget);
    m_ScaleTransform = map.Remap(m_ScaleTransform);
    for (auto& widget : m_WidgetList) {
        widget = map.Remap(widget);
    }
}

// Shared opening of both point effects. It only prepares the flight; the clip is played by the
// first update and the curve is built once that clip is over.
void KXUIEffect_PointFlightBase::StartFlight(engine::Vec3 from, engine::Vec3 to,
                                             std::function<void()> onArrive) {
    // Replaces any callback still pending from an earlier flight, which is then not called.
    onArrive_ = std::move(onArrive);
    SetWorldPosition(from);
    start_ = GetTransform().GetPosition();
    end_ = to;
    EffectParts::SetUniformScale(m_ScaleTransform.Get(), 1);
    const GamePropertyValues& tuning = BoardViewTuning();
    moveCurve_ = tuning.m_DamageFactorIncDirectMoveAnim;
    scaleCurve_ = tuning.m_DamageFactorIncDirectScaleAnim;
    duration_ = tuning.m_DamageFactorIncDirectDuration;
    curveFactor_ = tuning.m_DamageFactorIncDirectCurveFactor;
    startClipLength_ = EffectParts::ClipLength(m_Animation.Get(), m_StartClipName);
    EffectParts::RestartTrail(m_ParticleSystem.Get());
    state_ = PointFlightState::WaitMovingToEnd;
}

void KXUIEffect_PointFlightBase::OnUpdateEffect() {
    switch (state_) {
        // Nothing is waited for here: the first update plays the clip and restarts the timer, so
        // time spent before that update does not shorten the clip phase.
        case PointFlightState::WaitMovingToEnd:
            EffectParts::PlayClip(m_Animation.Get(), m_StartClipName);
            state_ = PointFlightState::WaitStartAnim;
            ResetElapsedTime();
            return;
        case PointFlightState::WaitStartAnim:
            if (GetElapsedTime() >= startClipLength_) {
                // LeftSide makes the bow the same for the same two points, with no random draw.
                flight_ =
                    CurvedFlight::Make(start_, end_, CurvedFlight::LeftSide(start_, end_), curveFactor_);
                // duration_ has been set by StartFlight by now, so an override can read
                // GetFlightDuration.
                OnFlightBegins();
                state_ = PointFlightState::MovingToEnd;
                ResetElapsedTime();
            }
            return;
        case PointFlightState::MovingToEnd: {
            // Only the position uses u capped at 1; the scale curve gets the raw ratio. A duration
            // of zero or less counts as a finished flight.
            const float u = duration_ > 0 ? GetElapsedTime() / duration_ : 1.0f;
            SetWorldPosition(flight_.At(moveCurve_.Evaluate(std::min(1.0f, u))));
            EffectParts::SetUniformScale(m_ScaleTransform.Get(), scaleCurve_.Evaluate(u));
            if (GetElapsedTime() >= duration_) {
                EffectParts::SetTrailLooping(m_ParticleSystem.Get(), false);
                SetWorldPosition(end_);
                // The member is emptied before the call, so the callback runs at most once per
                // flight, and one stored during the call is not wiped afterwards. An empty
                // callback is skipped.
                if (auto arrive = std::exchange(onArrive_, nullptr)) {
                    arrive();
                }
                Finish();
            }
            return;
        }
    }
}

void KXUIEffect_PointFlightBase::RemapReferences(const engine::CloneMap& map) {
    m_IconSprite = map.Remap(m_IconSprite);
    m_Animation = map.Remap(m_Animation);
    m_ParticleSystem = map.Remap(m_ParticleSystem);
    m_Widget = map.Remap(m_Widget);
    m_ScaleTransform = map.Remap(m_ScaleTransform);
}

void KXUIEffect_IngameAddPointFactor::Set(engine::Vec3 from, engine::Vec3 to, float factor,
                                          std::function<void()> onArrive) {
    StartFlight(from, to, std::move(onArrive));
    if (KXUIIngameDamageFactor* shown = m_DamageFactor.Get()) {
        shown->Set(factor);
    }
}

void KXUIEffect_IngameAddPointFactor::RemapReferences(const engine::CloneMap& map) {
    // This override replaces the base version, so the base references are remapped only through
    // this call.
    KXUIEffect_PointFlightBase::RemapReferences(map);
    m_DamageFactor = map.Remap(m_DamageFactor);
}

void KXUIEffect_IngameAddAdsBoost::Set(engine::Vec3 from, engine::Vec3 to, int mergeLevel,
                                       std::function<void()> onArrive) {
    StartFlight(from, to, std::move(onArrive));
    if (engine::ui::UISprite* number = m_NumberSprite.Get()) {
        // The level is cast as it is, so the caller must pass a number that is a
        // VezidErereBlockType value.
        number->spriteName =
            UIDisplayUtil::GetMergeNumberSpriteName(static_cast<VezidErereBlockType>(mergeLevel));
    }
    // Holds the tweens at their beginning during the start clip; OnFlightBegins sets them going.
    EffectParts::StopTweens(m_TweenerContainer);
}

void KXUIEffect_IngameAddAdsBoost::OnFlightBegins() {
    // The tweens get the flight's duration in place of their own, so they span the same time as
    // the curved leg.
    EffectParts::RestartTweens(m_TweenerContainer, GetFlightDuration());
}

void KXUIEffect_IngameAddAdsBoost::RemapReferences(const engine::CloneMap& map) {
    KXUIEffect_PointFlightBase::RemapReferences(map);
    m_NumberSprite = map.Remap(m_NumberSprite);
    for (auto& tween : m_TweenerContainer) {
        tween = map.Remap(tween);
    }
}

}  // namespace kx
