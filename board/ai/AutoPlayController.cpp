#include "board/ai/AutoPlayController.h"

#include <algorithm>

#include "board/ai/AutoPlayBlockAdvisor.h"
#include "board/ai/AutoPlaySkillAdvisor.h"

namespace kx {

namespace {
constexpr std::size_t kAdvisorCapacity = 2;
}  // namespace

AutoPlayController::AutoPlayController() {
    advisors_.reserve(kAdvisorCapacity);
    released_.reserve(kAdvisorCapacity);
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
        AddAdvisor<AutoPlaySkillAdvisor>(AdvisorKind::Skill);
    }
    if (withBlock) {
        AddAdvisor<AutoPlayBlockAdvisor>(AdvisorKind::Block);
    }
}

template <class Advisor>
void AutoPlayController::AddAdvisor(AdvisorKind kind) {
    const auto kept = std::find_if(released_.begin(), released_.end(),
                                   [kind](const auto& advisor) { return advisor->GetKind() == kind; });
    if (kept == released_.end()) {
        advisors_.push_back(std::make_unique<Advisor>());
        return;
    }
    advisors_.push_back(std::move(*kept));
    released_.erase(kept);
}

void AutoPlayController::Release() {
    evaluator_.Release();
    for (auto& advisor : advisors_) {
        advisor->Release();
        released_.push_back(std::move(advisor));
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
