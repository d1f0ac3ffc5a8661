/*
 * Binds an advisor to its context and evaluator; both are set before OnInit runs but already
 * cleared when OnRelease does.
 */
#include "board/ai/AutoPlayAdvisorBase.h"

namespace kx {

bool AutoPlayAdvisorBase::Init(const AutoPlayContext& context, MoveEvaluator* evaluator) {
    context_ = context;
    evaluator_ = evaluator;
    OnInit();
    return true;
}

void AutoPlayAdvisorBase::Release() {
    context_ = AutoPlayContext{};
    evaluator_ = nullptr;
    OnRelease();
}

}  // namespace kx
