#include "board/ai/AutoPlaySkillAdvisor.h"

#include "board/ai/SkillTargetChooser.h"

namespace kx {

namespace {
constexpr std::size_t kChooserCapacity = 2;
}  // namespace

AutoPlaySkillAdvisor::AutoPlaySkillAdvisor() : AutoPlayAdvisorBase(AdvisorKind::Skill) {
    choosers_.reserve(kChooserCapacity);
}

bool AutoPlaySkillAdvisor::OnInit() {
    choosers_.push_back(std::make_unique<SkillTargetChooser>());
    for (auto& chooser : choosers_) {
        chooser->Init(context_, evaluator_);
    }
    return true;
}

void AutoPlaySkillAdvisor::OnRelease() {
    for (auto& chooser : choosers_) {
        chooser->Release();
    }
    choosers_.clear();
}

bool AutoPlaySkillAdvisor::OnEvaluate() {
    // What the possible-move search would leave, without the search: its answer is not wanted here, and the
    // input state has just asked it of the same board.
    if (context_.Finder != nullptr && context_.Board != nullptr) {
        context_.Finder->LeaveAsAfterSearch();
    }
    return false;
}

bool AutoPlaySkillAdvisor::OnStep() {
    if (!OnEvaluate()) {
        return false;
    }
    for (auto& chooser : choosers_) {
        if (chooser->Step()) {
            return true;
        }
    }
    return false;
}

}  // namespace kx
