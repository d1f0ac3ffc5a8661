#include "board/ai/AutoPlayController.h"

#include "board/ai/AutoPlayBlockAdvisor.h"
#include "board/ai/AutoPlaySkillAdvisor.h"

namespace kx {

namespace {
constexpr std::size_t kAdvisorCapacity = 2;
}  // namespace

AutoPlayController::AutoPlayController() {
    advisors_.reserve(kAdvisorCapacity);
}

AutoPlayController::~AutoPlayController() {
    Release();
}

bool AutoPlayController::Init(const AutoPlayContext& context, bool withSkillAdvisor, bool withBlockAdvisor) {
    // A second set-up replaces the first rather than asking every advisor twice.
    Release();
    evaluator_.Init(context.Session, context.Board, context.Random, context.Table);
    BuildAdvisors(withSkillAdvisor, withBlockAdvisor);
    for (auto& advisor : advisors_) {
        advisor->Init(context, &evaluator_);
    }
    return true;
}

void AutoPlayController::BuildAdvisors(bool withSkill, bool withBlock) {
    if (withSkill) {
        advisors_.push_back(std::make_unique<AutoPlaySkillAdvisor>());
    }
    if (withBlock) {
        advisors_.push_back(std::make_unique<AutoPlayBlockAdvisor>());
    }
}

void AutoPlayController::Release() {
    evaluator_.Release();
    for (auto& advisor : advisors_) {
        advisor->Release();
    }
    advisors_.clear();
}

bool AutoPlayController::StepAdvisors() {
    for (auto& advisor : advisors_) {
        if (advisor->Step()) {
            return true;
        }
    }
    return false;
}

bool AutoPlayController::EvaluateAdvisors() {
    for (auto& advisor : advisors_) {
        if (advisor->Evaluate()) {
            return true;
        }
    }
    return false;
}

}  // namespace kx
