/*
 * Alternates a block between a pause and an emotion clip. HandleParam chooses whether the first
 * emotion starts on the next update or after a wait. OnUpdate then loops from the pause through
 * StartEmotion to WaitEndEmotion and back, and resets the elapsed clock at each change so that
 * both waits count from zero.
 */
#include "boardview/actions/BlockActionState_Idle.h"

#include "boardview/actions/BlockActionParam.h"
#include "boardview/actors/IngameBlockActor.h"
#include "boardview/tuning/BoardViewTuning.h"
#include "engine/Random.h"
#include "foundation/display/UIDisplayUtil.h"

namespace kx {

bool BlockActionState_Idle::HandleParam(BlockActionParam* record) {
    auto* param = dynamic_cast<BlockActionParam_Idle*>(record);
    if (param == nullptr) {
        return false;
    }
    actor_->StopAnimation();
    NewEmotionTime();
    if (param->immediate) {
        phase_ = IdlePhase::NextEmotionImmediatePlay;
    } else {
        // A delay of 0 means none was given, so the random time drawn above stands; any other
        // value replaces it for the first pause only.
        if (param->delay != 0.0f) {
            nextEmotionTime_ = param->delay;
        }
        phase_ = IdlePhase::NextEmotionPlay;
    }
    return true;
}

void BlockActionState_Idle::OnExit() {
    actor_->ResetAnimInfo();
}

void BlockActionState_Idle::OnUpdate() {
    switch (phase_) {
        case IdlePhase::NextEmotionImmediatePlay:
            StartEmotion();
            break;
        case IdlePhase::NextEmotionPlay:
            if (GetElapsed() >= nextEmotionTime_) {
                StartEmotion();
            }
            break;
        case IdlePhase::WaitEndEmotion:
            if (GetElapsed() >= emotionLength_) {
                // The next pause is drawn and timed from the end of the clip, not from its start.
                NewEmotionTime();
                ResetElapsed();
                actor_->StopAnimation();
                phase_ = IdlePhase::NextEmotionPlay;
            }
            break;
    }
}

// Presentation randomness comes from the engine's generator so that emotions never change a replay.
void BlockActionState_Idle::NewEmotionTime() {
    const GamePropertyValues& tuning = BoardViewTuning();
    // Interpolates between the limits: with 2 and 6 and a random value of 0.25, the pause is 3.
    nextEmotionTime_ =
        tuning.m_BlockEmotionAnimationStartTimeMin +
        (tuning.m_BlockEmotionAnimationStartTimeMax - tuning.m_BlockEmotionAnimationStartTimeMin) *
            engine::Random::Value();
}

void BlockActionState_Idle::PlayEmotion() {
    if (actor_->propType != PropType::None) {
        return;
    }
    const BlockObjectType kind = UIDisplayUtil::GetBlockObjectType(
        actor_->type, actor_->extType, static_cast<VezidErereBlockType>(actor_->dataValue01));
    // A block without a display object has no clip, so a length of 0 lets WaitEndEmotion end on
    // the next update.
    if (kind == BlockObjectType::None) {
        emotionLength_ = 0.0f;
        return;
    }
    actor_->PlayObjectAnimation(kind, BlockAnimationType::Emotion, 1.0f, true);
    emotionLength_ = actor_->GetObjectAnimationLength(kind, BlockAnimationType::Emotion);
}

void BlockActionState_Idle::StartEmotion() {
    PlayEmotion();
    NewEmotionTime();
    ResetElapsed();
    phase_ = IdlePhase::WaitEndEmotion;
}

}  // namespace kx
