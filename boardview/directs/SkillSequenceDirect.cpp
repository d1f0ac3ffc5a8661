/*
 * Copies a skill's script and target snapshots out of the record and walks the script as a state
 * machine, one StepHook call per step. StartSkillState waits for the front entry's delay, plays it
 * and removes it, and UpdateCurrSkillState waits out its duration. Once the queue is empty,
 * WaitEndDirect waits for the end delay, calls the hook and finishes. All states measure against
 * the same elapsed clock, so each one must rewind or reset it before handing over.
 */
#include "boardview/directs/SkillSequenceDirect.h"

#include <algorithm>

#include "boardview/directs/ISkillDirectEffects.h"
#include "boardview/feedback/IIngameSoundSystem.h"
#include "boardview/moves/BoardMoveUtil.h"
#include "engine/Component.h"
#include "engine/Random.h"
#include "ingame/skills/SkillDirectEventData.h"
#include "ingame/skills/presentation/KXSkillDirectData.h"

namespace kx {

namespace {
// The sound pointer is used after the wait without another check, so the sound system has to
// outlive the delay.
engine::Routine PlaySoundAfter(IIngameSoundSystem* sound, IngameSoundType type, float delay) {
    co_await engine::WaitSeconds{delay};
    sound->Play(type);
}

void ReleaseBlock(std::unique_ptr<BlockSnapshot>& block) {
    if (block) {
        BlockSnapshot::Release(std::move(block));
    }
    // Leaves the pointer null in every case, so releasing the same member again, as OnBegin does
    // after OnFinish, has no effect.
    block.reset();
}
}  // namespace

bool SkillSequenceDirect::OnBegin(DirectData& record) {
    SkillStepDirect::OnBegin(record);
    sequences_.clear();
    endDelay_ = 0.0f;
    ReleaseBlock(block1_);
    ReleaseBlock(block2_);
    iconPosition_ = {};
    // Any other record leaves the script empty and the end delay at zero: the first step then
    // switches to the end wait and a later one finishes.
    if (auto* event = dynamic_cast<SkillDirectEventData*>(&record)) {
        if (event->DirectData != nullptr) {
            // The entries are copied because playback pops them from the queue, while the skill's
            // own list has to stay whole for its next use.
            sequences_.assign(event->DirectData->m_SequenceDataList.begin(),
                              event->DirectData->m_SequenceDataList.end());
            endDelay_ = event->DirectData->m_EndDelayTime;
        }
        block1_ = std::move(event->Block1);
        block2_ = std::move(event->Block2);
        iconPosition_ = event->Position;
    }
    state_ = SkillSequenceState::StartSkillState;
    // Begin clears the repeat index, so SetRepeatIndex has to be called after it to have an
    // effect.
    repeatIndex_ = 0;
    return true;
}

void SkillSequenceDirect::OnFinish() {
    ReleaseBlock(block1_);
    ReleaseBlock(block2_);
    sequences_.clear();
    SkillStepDirect::OnFinish();
}

void SkillSequenceDirect::StepHook() {
    switch (state_) {
        case SkillSequenceState::StartSkillState: {
            if (sequences_.empty()) {
                state_ = SkillSequenceState::WaitEndDirect;
                SetStepTime(endDelay_);
                ResetTimers();
                return;
            }
            const KXSkillDirectSequenceData& entry = sequences_.front();
            if (Elapsed() < entry.m_StartDelayTime) {
                return;
            }
            // Only the main action decides the duration; the sub-actions are stretched or squeezed
            // to the same time, whatever distance they cover.
            const float duration = StepDuration(entry);
            PlayStep(entry.m_SequenceInfoData, duration);
            for (const KXSkillDirectSequenceInfoData& sub : entry.m_SubSequenceInfoDataList) {
                PlayStep(sub, duration);
            }
            // Keeps the overshoot: with a delay of 0.5 and 0.53 elapsed, 0.03 already counts
            // toward the duration.
            RewindElapsed(entry.m_StartDelayTime);
            // The reference to the front entry dies here, so its delay, duration and actions must
            // be used before this line.
            sequences_.pop_front();
            SetStepTime(duration);
            state_ = SkillSequenceState::UpdateCurrSkillState;
            return;
        }
        case SkillSequenceState::UpdateCurrSkillState:
            // A step makes at most one state change, so even an entry without delay or duration
            // takes two steps.
            if (Elapsed() >= StepTime()) {
                state_ = SkillSequenceState::StartSkillState;
                RewindElapsed(StepTime());
                ClearStepTime();
            }
            return;
        case SkillSequenceState::WaitEndDirect:
            if (Elapsed() >= StepTime()) {
                // The hook has to run before Finish, while the target snapshots it may read are
                // still held.
                OnSequenceEnd();
                Finish();
            }
            return;
    }
}

engine::Vec3 SkillSequenceDirect::TargetPosition(SkillDirectTargetType target) const {
    const BlockSnapshot* block = nullptr;
    switch (target) {
        case SkillDirectTargetType::Block01:
            block = block1_.get();
            break;
        case SkillDirectTargetType::Block02:
            block = block2_.get();
            break;
        case SkillDirectTargetType::SkillIconCenter:
            return iconPosition_;
    }
    // A missing target block leaves the action at the icon.
    return block != nullptr ? CellWorld(block->Position) : iconPosition_;
}

float SkillSequenceDirect::StepDuration(const KXSkillDirectSequenceData& entry) const {
    const KXSkillDirectSequenceInfoData& step = entry.m_SequenceInfoData;
    // An action that stays in place uses the entry's duration as it is; a moving one scales it by
    // the distance between its targets.
    if (!step.IsMoving()) {
        return entry.m_Duration;
    }
    return BoardMoveUtil::GetMoveDuration(
        TargetPosition(step.m_SrcTargetType), TargetPosition(step.m_DestTargetType), step.m_MoveMinTime,
        step.m_MoveStandardDistance * kWorldUnitsPerScriptUnit, entry.m_Duration);
}

void SkillSequenceDirect::PlayStep(const KXSkillDirectSequenceInfoData& step, float duration) {
    const engine::Vec3 from = TargetPosition(step.m_SrcTargetType);
    const engine::Vec3 to = TargetPosition(step.m_DestTargetType);
    // The sound comes before the effects check, so it is heard even without an effects player.
    PlaySoundOf(step);
    ISkillDirectEffects* effects = Context().skillEffects;
    if (effects == nullptr) {
        return;
    }
    // Grows with each repeat but never drops below 1: a value of 0.2 at repeat index 3 gives 1.6,
    // a negative value gives 1.
    const float scale = std::max(1.0f, 1.0f + step.m_fValue2 * static_cast<float>(repeatIndex_));
    // Effect types other than these two show nothing here.
    const auto playInPlace = [&] {
        if (step.m_EffectType == SkillDirectEffectType::Smoke) {
            effects->PlaySmoke(from);
        } else if (step.m_EffectType == SkillDirectEffectType::ChangeComplete) {
            effects->PlaySkillBlockChangeComplete(from);
        }
    };
    switch (step.m_ActionType) {
        case SkillDirectActionType::MoveTargetCurve: {
            // Every curve direction other than Right and Random counts as left; Random picks
            // either side with even odds.
            bool leftSide = true;
            if (step.m_CurveDirectionType == SkillCurveDirectionType::Right) {
                leftSide = false;
            } else if (step.m_CurveDirectionType == SkillCurveDirectionType::Random) {
                leftSide = engine::Random::Value() < 0.5f;
            }
            effects->PlaySkillMoveTargetCurve(step, from, to, leftSide, duration);
            break;
        }
        case SkillDirectActionType::MoveTarget:
            if (step.m_EffectType == SkillDirectEffectType::None) {
                effects->PlaySkillMoveTarget(step, from, to, scale, duration);
            } else {
                // With an effect type set, the action does not travel: the effect plays at the
                // source and the destination is ignored.
                playInPlace();
            }
            break;
        case SkillDirectActionType::Normal:
            if (step.m_EffectType == SkillDirectEffectType::None) {
                effects->PlaySkillNormal(step, from, scale, false, duration);
            } else {
                playInPlace();
            }
            break;
    }
}

void SkillSequenceDirect::PlaySoundOf(const KXSkillDirectSequenceInfoData& step) {
    IIngameSoundSystem* sound = Context().sound;
    if (step.m_SoundID == 0 || sound == nullptr) {
        return;
    }
    const auto type = static_cast<IngameSoundType>(step.m_SoundID);
    // Without a routine host nothing can wait, so a delayed sound plays at once instead of being
    // lost.
    if (step.m_SoundDelayPlayTime <= 0.0f || Context().routineHost == nullptr) {
        sound->Play(type);
        return;
    }
    Context().routineHost->StartRoutine(PlaySoundAfter(sound, type, step.m_SoundDelayPlayTime));
}

}  // namespace kx
