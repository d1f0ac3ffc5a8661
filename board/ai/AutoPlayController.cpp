/*
 * Owns the evaluator and the advisors, and passes a step or a question along the advisors until
 * one answers true. Init shelves the advisors in use, loads the evaluator and then fills the list
 * again, taking shelved advisors back by kind before making new ones. Every advisor points at this
 * controller's own evaluator, so a shelved one keeps a valid pointer while the evaluator's
 * contents change.
 */
#include "board/ai/AutoPlayController.h"

#include <algorithm>

#include "board/ai/AutoPlayBlockAdvisor.h"
#include "board/ai/AutoPlaySkillAdvisor.h"

namespace kx {

namespace {
constexpr std::size_t kAdvisorCapacity = 2;

// Compares the pointers, not what they point at; a table changed in place still takes effect, as
// the evaluator copies it at each Init.
bool SameContext(const AutoPlayContext& a, const AutoPlayContext& b) {
    return a.Session == b.Session && a.Board == b.Board && a.Random == b.Random && a.Finder == b.Finder &&
           a.InputActions == b.InputActions && a.Table == b.Table;
}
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
    context_ = context;
    BuildAdvisors(context, withSkillAdvisor, withBlockAdvisor);
    return true;
}

void AutoPlayController::BuildAdvisors(const AutoPlayContext& context, bool withSkill, bool withBlock) {
    if (withSkill) {
        AddAdvisor<AutoPlaySkillAdvisor>(context, AdvisorKind::Skill);
    }
    if (withBlock) {
        AddAdvisor<AutoPlayBlockAdvisor>(context, AdvisorKind::Block);
    }
}

template <class Advisor>
void AutoPlayController::AddAdvisor(const AutoPlayContext& context, AdvisorKind kind) {
    const auto kept = std::find_if(released_.begin(), released_.end(), [kind](const SetAside& aside) {
        return aside.Advisor->GetKind() == kind;
    });
    if (kept == released_.end()) {
        advisors_.push_back(std::make_unique<Advisor>());
        advisors_.back()->Init(context, &evaluator_);
        return;
    }
    // Worked out before the erase, which invalidates kept.
    const bool bound = SameContext(kept->BoundTo, context);
    advisors_.push_back(std::move(kept->Advisor));
    released_.erase(kept);
    if (!bound) {
        // OnInit of a block advisor adds a generator, so binding again without this Release would
        // leave it with two.
        advisors_.back()->Release();
        advisors_.back()->Init(context, &evaluator_);
    }
}

void AutoPlayController::Release() {
    evaluator_.Release();
    // context_ is what these advisors are bound to, so it is cleared only after each has been
    // shelved with it.
    for (auto& advisor : advisors_) {
        released_.push_back({std::move(advisor), context_});
    }
    advisors_.clear();
    context_ = {};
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
