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
    const BoardModel* board = context_.Board;
    if (context_.Finder != nullptr && board != nullptr) {
        context_.Finder->HasPossibleMove(board->ActiveX0, board->ActiveX1, board->ActiveY0,
                                         board->GetActiveBottom());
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
