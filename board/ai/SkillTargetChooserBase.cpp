/*
 * Keeps a copy of the context and an unowned evaluator pointer between Init and Release, which
 * clears both.
 */
#include "board/ai/SkillTargetChooserBase.h"

namespace kx {

bool SkillTargetChooserBase::Init(const AutoPlayContext& context, MoveEvaluator* evaluator) {
    context_ = context;
    evaluator_ = evaluator;
    return true;
}

void SkillTargetChooserBase::Release() {
    context_ = AutoPlayContext{};
    evaluator_ = nullptr;
}

}  // namespace kx
