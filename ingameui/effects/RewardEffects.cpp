/*
 * Flies a reward image and a building icon along curves to their targets. In both, Set stores the
 * ends, copies the tuning, measures the clips and resets the state, and later updates advance that
 * state by the effect timer until Finish. The reward steps through StepDirect, behind the show
 * delay of KXUIEffect_MissionMoveTarget, and plays an end clip after landing. The building icon
 * steps through OnUpdateEffect and owes its caller an end action.
 */
#include "ingameui/effects/RewardEffects.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "boardview/tuning/BoardViewTuning.h"
#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "engine/ui/Animation.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISpriteAnimation.h"
#include "engine/ui/UITweener.h"
#include "foundation/resources/ResourceCache.h"
#include "foundation/singleton/SingletonHelper.h"
#include "ingameui/effects/EffectParts.h"
#include "tables/records/ItemRecords.h"
#include "tables/settings/GamePropertyValues.h"

namespace kx {

void KXUIEffect_IngameMakeReward::OnCreate() {
    EffectParts::SetAlpha(m_Widget.Get(), 1);
}

void KXUIEffect_IngameMakeReward::Set(engine::Vec3 from, engine::Vec3 to) {
    if (engine::ui::UISpriteAnimation* frames = m_SpriteAnimation.Get()) {
        frames->ResetToBeginning();
        frames->Play();
    }
    SetWorldPosition(from);
    start_ = GetTransform().GetPosition();
    end_ = to;
    const GamePropertyValues& tuning = BoardViewTuning();
    moveCurve_ = tuning.m_IngameMakeGoldRewardMoveTimeAnim;
    scaleCurve_ = tuning.m_IngameMakeGoldRewardMoveScaleTimeAnim;
    alphaCurve_ = tuning.m_IngameMakeGoldRewardMoveAlphaTimeAnim;
    // The widget starts out transparent; the alpha curve takes over once the flight moves.
    EffectParts::SetAlpha(m_Widget.Get(), 0);
    // Only x and y count, and the length is converted from world units to the units of the tuning.
    const float distance =
        std::hypot(end_.x - start_.x, end_.y - start_.y) / GamePropertyValues::kWorldUnitsPerTuningUnit;
    // Longer ways take longer, on top of a fixed minimum. A distance of 600 with a standard
    // distance of 300, a direction time of 0.5 and a minimum of 0.2 gives 600 / 300 * 0.5 + 0.2 =
    // 1.2 seconds.
    flightTime_ = distance / tuning.m_IngameMakeGoldRewardMoveStandardDistance *
                      tuning.m_IngameMakeGoldRewardMoveDirectionTime +
                  tuning.m_IngameMakeGoldRewardMoveMinSec;
    // The side is random, so rewards with the same start and target need not share one path.
    flight_ = CurvedFlight::Make(start_, end_, CurvedFlight::RandomSide(start_, end_),
                                 tuning.m_IngameMakeGoldRewardCurveFactor);
    startClipLength_ = EffectParts::ClipLength(m_Animation.Get(), m_StartClipName);
    endClipLength_ = EffectParts::ClipLength(m_Animation.Get(), m_EndClipName);
    EffectParts::RestartTrail(m_ParticleSystem.Get());
    state_ = MakeRewardState::PlayStartAnim;
}

void KXUIEffect_IngameMakeReward::StepDirect() {
    switch (state_) {
        case MakeRewardState::PlayStartAnim:
            EffectParts::PlayClip(m_Animation.Get(), m_StartClipName);
            // The timer is not reset here, so the clip's length counts from activation or, after a
            // show delay, from the moment the effect appeared.
            state_ = MakeRewardState::WaitStartAnim;
            return;
        case MakeRewardState::WaitStartAnim:
            if (GetElapsedTime() >= startClipLength_) {
                ResetElapsedTime();
                state_ = MakeRewardState::Moving;
            }
            return;
        case MakeRewardState::Moving: {
            // The alpha and scale curves get this share unbounded, while the position holds it at
            // 1. At a flight time of 1.2, an elapsed 0.6 gives 0.5; a flight time of 0 gives 1 and
            // lands in the same step.
            const float u = flightTime_ > 0 ? GetElapsedTime() / flightTime_ : 1.0f;
            SetWorldPosition(flight_.At(moveCurve_.Evaluate(std::min(1.0f, u))));
            EffectParts::SetAlpha(m_Widget.Get(), alphaCurve_.Evaluate(u));
            EffectParts::SetUniformScale(m_ScaleTransform.Get(), scaleCurve_.Evaluate(u));
            if (GetElapsedTime() >= flightTime_) {
                EffectParts::SetTrailLooping(m_ParticleSystem.Get(), false);
                SetWorldPosition(end_);
                state_ = MakeRewardState::End;
                // The end clip is timed from the landing, so the flight's time must not count
                // towards it.
                ResetElapsedTime();
                EffectParts::PlayClip(m_Animation.Get(), m_EndClipName);
            }
            return;
        }
        case MakeRewardState::End:
            if (GetElapsedTime() >= endClipLength_) {
                Finish();
            }
            return;
    }
}

void KXUIEffect_IngameMakeReward::RemapReferences(const engine::CloneMap& map) {
    // The base remaps m_RootObject, which the delayed show switches on and off.
    KXUIEffect_MissionMoveTarget::RemapReferences(map);
    m_Animation = map.Remap(m_Animation);
    m_ParticleSystem = map.Remap(m_ParticleSystem);
    m_SpriteAnimation = map.Remap(m_SpriteAnimation);
    m_Widget = map.Remap(m_Widget);
    m_ScaleTransform = map.Remap(m_ScaleTransform);
}

void KXUIEffect_FieldMoveBuilding::OnCreate() {
    EffectParts::SetAlpha(m_Widget.Get(), 1);
}

void KXUIEffect_FieldMoveBuilding::Set(std::uint32_t buildingId, engine::Vec3 from, engine::Vec3 to,
                                       float iconScale, std::function<void()> onEnd) {
    if (engine::ui::UISprite* icon = m_IconSprite.Get()) {
        const auto* items = SingletonHelper<KXItemCategory>::Instance();
        // Without the item table, or with an unknown id, the icon keeps its former image; size and
        // scale are still applied below.
        if (const KXItemData* item = items != nullptr ? items->GetItemByUID(buildingId) : nullptr) {
            if (auto atlas = ResourceCache::Load<engine::ui::UIAtlas>(item->IconAtlas)) {
                icon->atlas = std::move(atlas);
            }
            icon->spriteName = item->IconSprite;
        }
        icon->MakePixelPerfect();
        // The scale goes on the icon's own node, while the flight's scale curve is written to
        // m_ScaleTransform.
        EffectParts::SetUniformScale(&icon->GetNode(), iconScale);
    }
    // An end action left from an earlier flight is replaced without being run.
    onEnd_ = std::move(onEnd);
    SetWorldPosition(from);
    start_ = GetTransform().GetPosition();
    end_ = to;
    EffectParts::SetUniformScale(m_ScaleTransform.Get(), 1);
    const GamePropertyValues& tuning = BoardViewTuning();
    moveCurve_ = tuning.m_MoveBuildingIncDirectMoveAnim;
    scaleCurve_ = tuning.m_MoveBuildingIncDirectScaleAnim;
    movingTime_ = tuning.m_MoveBuildingIncDirectDuration;
    curveFactor_ = tuning.m_MoveBuildingIncDirectCurveFactor;
    EffectParts::SetAlpha(m_Widget.Get(), 1);
    startClipLength_ = EffectParts::ClipLength(m_Animation.Get(), m_StartClipName);
    EffectParts::RestartTrail(m_ParticleSystem.Get());
    state_ = MoveBuildingState::WaitMovingToEnd;
    // These tweens run along with the start clip and last as long as it, unlike those of the
    // mission flight, which accompany the movement.
    EffectParts::RestartTweens(m_TweenerContainer, startClipLength_);
    // Steps once right away, so the start clip can begin within this call instead of at the next
    // update, provided the timer has already reached waitTime_.
    OnUpdateEffect();
}

void KXUIEffect_FieldMoveBuilding::OnUpdateEffect() {
    switch (state_) {
        case MoveBuildingState::WaitMovingToEnd:
            if (GetElapsedTime() >= waitTime_) {
                EffectParts::PlayClip(m_Animation.Get(), m_StartClipName);
                state_ = MoveBuildingState::WaitStartAnim;
                ResetElapsedTime();
            }
            return;
        case MoveBuildingState::WaitStartAnim:
            if (GetElapsedTime() >= startClipLength_) {
                // Bends to the left of the flight, the opposite side to the mission image.
                flight_ =
                    CurvedFlight::Make(start_, end_, CurvedFlight::LeftSide(start_, end_), curveFactor_);
                state_ = MoveBuildingState::MovingToEnd;
                ResetElapsedTime();
            }
            return;
        case MoveBuildingState::MovingToEnd: {
            if (moveCurve_.GetKeys().empty()) {
                return;
            }
            const float u = movingTime_ > 0 ? GetElapsedTime() / movingTime_ : 1.0f;
            SetWorldPosition(flight_.At(moveCurve_.Evaluate(std::min(1.0f, u))));
            EffectParts::SetUniformScale(m_ScaleTransform.Get(), scaleCurve_.Evaluate(u));
            if (GetElapsedTime() >= movingTime_) {
                EffectParts::SetTrailLooping(m_ParticleSystem.Get(), false);
                SetWorldPosition(end_);
                // Runs on landing, before any hide delay that Finish may start. The later
                // OnDeactivate then finds nothing left to run.
                RunEndAction();
                Finish();
            }
            return;
        }
    }
}

void KXUIEffect_FieldMoveBuilding::OnDeactivate() {
    // Covers an effect that is switched off before it lands, for example by DeactiveActiveListAll:
    // the caller still gets its end action.
    RunEndAction();
}

void KXUIEffect_FieldMoveBuilding::RunEndAction() {
    // Emptied before the call, so an action that itself deactivates this effect does not run again
    // through OnDeactivate.
    if (auto action = std::exchange(onEnd_, nullptr)) {
        action();
    }
}

void KXUIEffect_FieldMoveBuilding::RemapReferences(const engine::CloneMap& map) {
    m_IconSprite = map.Remap(m_IconSprite);
    m_Animation = map.Remap(m_Animation);
    m_ParticleSystem = map.Remap(m_ParticleSystem);
    m_Widget = map.Remap(m_Widget);
    m_ScaleTransform = map.Remap(m_ScaleTransform);
    for (auto& tween : m_TweenerContainer) {
        tween = map.Remap(tween);
    }
}

}  // namespace kx
