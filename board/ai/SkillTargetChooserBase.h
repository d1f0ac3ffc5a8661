#pragma once

#include "board/ai/AutoPlayContext.h"
#include "board/ai/MoveEvaluator.h"

namespace kx {

// Picks the targets of a skill for the skill advisor.
class SkillTargetChooserBase {
public:
    SkillTargetChooserBase() = default;
    virtual ~SkillTargetChooserBase() = default;
    SkillTargetChooserBase(const SkillTargetChooserBase&) = delete;
    SkillTargetChooserBase& operator=(const SkillTargetChooserBase&) = delete;

    bool Init(const AutoPlayContext& context, MoveEvaluator* evaluator);
    void Release();
    // True when a skill use was queued.
    bool Step() { return OnStep(); }

protected:
    virtual bool OnStep() = 0;

    AutoPlayContext context_;
    MoveEvaluator* evaluator_ = nullptr;
};

}  // namespace kx
