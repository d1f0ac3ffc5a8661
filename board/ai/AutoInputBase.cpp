/*
 * Binds an input generator to its context and evaluator; both are set before OnInit runs and still
 * set during OnRelease.
 */
#include "board/ai/AutoInputBase.h"

namespace kx {

bool AutoInputBase::Init(const AutoPlayContext& context, MoveEvaluator* evaluator) {
    context_ = context;
    evaluator_ = evaluator;
    OnInit();
    return true;
}

void AutoInputBase::Release() {
    OnRelease();
    context_ = AutoPlayContext{};
    evaluator_ = nullptr;
}

}  // namespace kx
