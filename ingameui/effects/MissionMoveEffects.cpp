/*
 * Moves mission images over the board in steps driven by the effect timer.
 * KXUIEffect_MissionMoveTarget holds back a subclass's steps until its delay has passed.
 * KXUIEffect_IngameMissonMoveToTarget is set up by Set, which picks the image, stores both ends
 * and copies the tuning; its updates then play the start clip, fly the curve, call back on arrival
 * and finish. The two share only the timer and life cycle of KXUIEffect.
 */
#include "ingameui/effects/MissionMoveEffects.h"

#include <algorithm>
#include <utility>

#include "board/kinds/BlockKinds.h"
#include "boardview/tuning/BoardViewTuning.h"
#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "engine/ui/Animation.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "foundation/display/UIDisplayUtil.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/resources/ResourceCache.h"
#include "ingameui/effects/EffectParts.h"

namespace kx {
namespace {

// When the atlas does not load, the sprite keeps its former atlas but still takes the new name.
void SetSprite(engine::ui::UISprite& sprite, const char* atlasPath, std::string name) {
    if (std::shared_ptr<engine::ui::UIAtlas> atlas = ResourceCache::Load<engine::ui::UIAtlas>(atlasPath)) {
        sprite.atlas = std::move(atlas);
    }
    sprite.spriteName = std::move(name);
}

}  // namespace

// A delay of 0 or less shows the root at once and steps from the next update. With 1.5 the root is
// hidden for that long; only the root is switched off, as the effect itself must keep updating to
// count the delay.
void KXUIEffect_MissionMoveTarget::StartDirect(float delay) {
    showDelay_ = delay;
    showState_ = delay <= 0 ? MissionMoveTargetState::NextDirect : MissionMoveTargetState::WaitingShow;
    if (engine::Node* root = m_RootObject.Get()) {
        NodeUtil::SetActive(*root, delay <= 0);
    }
}

void KXUIEffect_MissionMoveTarget::OnUpdateEffect() {
    if (showState_ == MissionMoveTargetState::NextDirect) {
        StepDirect();
        return;
    }
    if (GetElapsedTime() >= showDelay_) {
        // The subclass measures its steps from the moment it shows, so the delay must not stay in
        // the timer. Its first step runs in this same update.
        ResetElapsedTime();
        if (engine::Node* root = m_RootObject.Get()) {
            NodeUtil::SetActive(*root, true);
        }
        showState_ = MissionMoveTargetState::NextDirect;
        StepDirect();
    }
}

void KXUIEffect_MissionMoveTarget::RemapReferences(const engine::CloneMap& map) {
    m_RootObject = map.Remap(m_RootObject);
}

void KXUIEffect_IngameMissonMoveToTarget::OnCreate() {
    EffectParts::SetAlpha(m_Widget.Get(), 1);
}

void KXUIEffect_IngameMissonMoveToTarget::ShowImage(BlockType block, GimmickType gimmick, PropType prop,
                                                    int mergeLevel) {
    engine::ui::UISprite* sprite = m_NumberSprite.Get();
    if (sprite == nullptr) {
        return;
    }
    // The first match wins: a valid merge level, then a prop, then a gimmick from G_RoundWall on,
    // then a coloured block. A block with a prop therefore shows the prop. Merge numbers are drawn
    // at half scale, the others at full.
    float scale = 1;
    if (IsValidMergeLevel(mergeLevel)) {
        SetSprite(*sprite, kIngameAtlas,
                  UIDisplayUtil::GetMergeNumberSpriteName(static_cast<VezidErereBlockType>(mergeLevel)));
        scale = 0.5f;
    } else if (prop != PropType::None) {
        SetSprite(*sprite, kIngameAtlas,
                  UIDisplayUtil::GetBlockSpriteNameForward(BlockType::None, GimmickType::Normal, prop));
    } else if (gimmick >= GimmickType::G_RoundWall) {
        SetSprite(*sprite, kIngameAtlas, UIDisplayUtil::GetGimmickSpriteName(gimmick));
    } else if (IsColourBlockType(block)) {
        SetSprite(*sprite, kColourBlockAtlas,
                  UIDisplayUtil::GetBlockSpriteNameForward(block, GimmickType::Normal, PropType::None));
    } else {
        // Nothing to show: the image of the last flight stays.
        sprite->MakePixelPerfect();
        // Leaves before the scale is set, so the kept image also keeps its scale.
        return;
    }
    EffectParts::SetUniformScale(m_IconScaleTransform.Get(), scale);
    sprite->MakePixelPerfect();
}

// Taken again for each flight, so a change of tuning reaches the next one, while the duration and
// curve factor of a flight under way stay as they were.
void KXUIEffect_IngameMissonMoveToTarget::TakeTuning() {
    const GamePropertyValues& tuning = BoardViewTuning();
    moveCurve_ = tuning.m_DamageFactorIncDirectMoveAnim;
    scaleCurve_ = tuning.m_DamageFactorIncDirectScaleAnim;
    duration_ = tuning.m_DamageFactorIncDirectDuration;
    curveFactor_ = tuning.m_DamageFactorIncDirectCurveFactor;
}

void KXUIEffect_IngameMissonMoveToTarget::OnPrepare() {
    // The curves get their storage and the pictures' atlases reach the cache before the first flight.
    TakeTuning();
    ResourceCache::Load<engine::ui::UIAtlas>(kIngameAtlas);
    ResourceCache::Load<engine::ui::UIAtlas>(kColourBlockAtlas);
}

void KXUIEffect_IngameMissonMoveToTarget::Set(BlockType block, GimmickType gimmick, PropType prop,
                                              int mergeLevel, engine::Vec3 from, engine::Vec3 to,
                                              std::function<void()> onArrive) {
    ShowImage(block, gimmick, prop, mergeLevel);
    // Replaces a callback still waiting from an earlier flight without running it.
    onArrive_ = std::move(onArrive);
    SetWorldPosition(from);
    // Read back from the transform, so the path starts where the node really is.
    start_ = GetTransform().GetPosition();
    end_ = to;
    EffectParts::SetUniformScale(m_ScaleTransform.Get(), 1);
    TakeTuning();
    EffectParts::SetAlpha(m_Widget.Get(), 1);
    // Measured here rather than when the clip plays, so GetTotalDirectTime is right as soon as Set
    // returns.
    startClipLength_ = EffectParts::ClipLength(m_Animation.Get(), m_StartClipName);
    EffectParts::RestartTrail(m_ParticleSystem.Get());
    state_ = MissionMoveState::WaitMovingToEnd;
    EffectParts::StopTweens(m_TweenerContainer);
}

// Each change of state restarts the timer, so every state compares it with its own length alone.
// Time beyond a limit is dropped, not carried into the next state.
void KXUIEffect_IngameMissonMoveToTarget::OnUpdateEffect() {
    switch (state_) {
        case MissionMoveState::WaitMovingToEnd:
            if (GetElapsedTime() >= waitDelay_) {
                EffectParts::PlayClip(m_Animation.Get(), m_StartClipName);
                state_ = MissionMoveState::WaitStartAnim;
                ResetElapsedTime();
            }
            return;
        case MissionMoveState::WaitStartAnim:
            if (GetElapsedTime() >= startClipLength_) {
                // Bends to the right of the flight.
                flight_ = CurvedFlight::Make(start_, end_, CurvedFlight::LeftSide(start_, end_) * -1.0f,
                                             curveFactor_);
                // The tweens get the flight's duration and start with it, after the start clip;
                // Set only stopped them.
                EffectParts::RestartTweens(m_TweenerContainer, duration_);
                state_ = MissionMoveState::MovingToEnd;
                ResetElapsedTime();
            }
            return;
        case MissionMoveState::MovingToEnd: {
            if (moveCurve_.GetKeys().empty()) {
                return;
            }
            // The position uses a share held at 1, while the scale curve gets the raw one. With a
            // duration of 2, an elapsed 0.5 gives 0.25 to both; at 2.1 the position gets 1 and the
            // scale 1.05. A duration of 0 counts as arrived.
            const float u = duration_ > 0 ? std::min(1.0f, GetElapsedTime() / duration_) : 1.0f;
            SetWorldPosition(flight_.At(moveCurve_.Evaluate(u)));
            EffectParts::SetUniformScale(
                m_ScaleTransform.Get(),
                scaleCurve_.Evaluate(duration_ > 0 ? GetElapsedTime() / duration_ : 1.0f));
            if (GetElapsedTime() >= duration_) {
                EffectParts::SetTrailLooping(m_ParticleSystem.Get(), false);
                // Lands exactly on the target, whatever value the move curve ends with.
                SetWorldPosition(end_);
                // The member is emptied before the call, so one flight calls back at most once,
                // and what the callback captured is let go before Finish.
                if (auto arrive = std::exchange(onArrive_, nullptr)) {
                    arrive();
                }
                Finish();
            }
            return;
        }
    }
}

void KXUIEffect_IngameMissonMoveToTarget::RemapReferences(const engine::CloneMap& map) {
    m_Animation = map.Remap(m_Animation);
    m_NumberSprite = map.Remap(m_NumberSprite);
    m_IconScaleTransform = map.Remap(m_IconScaleTransform);
    m_ParticleSystem = map.Remap(m_ParticleSystem);
    m_Widget = map.Remap(m_Widget);
    m_ScaleTransform = map.Remap(m_ScaleTransform);
    // The container is remapped entry by entry, so its size and order stay the same.
    for (auto& tween : m_TweenerContainer) {
        tween = map.Remap(tween);
    }
}

}  // namespace kx
