#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "board/BlockSnapshot.h"
#include "boardview/directs/SkillStepDirect.h"
#include "engine/Math.h"
#include "ingame/skills/presentation/KXSkillDirectSequenceData.h"
#include "tables/settings/GamePropertyValues.h"

namespace kx {

enum class SkillSequenceState : std::int32_t {
    StartSkillState = 0,
    UpdateCurrSkillState = 1,
    WaitEndDirect = 2
};

// Plays a skill's presentation script: the entries run one after another, each after its start delay
// counted from the end of the previous one, with its main action and sub-actions started together; after
// the last entry the direct waits the script's end delay, runs the end hook and finishes. Time overshoot of
// a frame is carried into the next entry, so the script does not drift with the frame rate.
class SkillSequenceDirect : public SkillStepDirect {
public:
    static constexpr float kWorldUnitsPerScriptUnit = GamePropertyValues::kWorldUnitsPerTuningUnit;

    void SetRepeatIndex(int index) { repeatIndex_ = index > 0 ? index : 0; }

    // Where an action starts or ends: a target block's cell, or the used skill icon.
    engine::Vec3 TargetPosition(SkillDirectTargetType target) const;

protected:
    bool OnBegin(DirectData& record) override;
    void OnFinish() override;
    void StepHook() override;
    virtual void OnSequenceEnd() {}

    const BlockSnapshot* Block1() const { return block1_.get(); }
    const BlockSnapshot* Block2() const { return block2_.get(); }

private:
    float StepDuration(const KXSkillDirectSequenceData& entry) const;
    void PlayStep(const KXSkillDirectSequenceInfoData& step, float duration);
    void PlaySoundOf(const KXSkillDirectSequenceInfoData& step);

    SkillSequenceState state_ = SkillSequenceState::StartSkillState;
    float endDelay_ = 0.0f;
    std::deque<KXSkillDirectSequenceData> sequences_;
    int repeatIndex_ = 0;
    std::unique_ptr<BlockSnapshot> block1_;
    std::unique_ptr<BlockSnapshot> block2_;
    engine::Vec3 iconPosition_;
};

}  // namespace kx
