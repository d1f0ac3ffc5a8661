/*
 * Turns a step into at most one queued swap: the finder lists the possible swaps of the active
 * window, and the generators are offered that list until one queues an input. Binding the advisor
 * builds its generator and releasing it drops the generator, so an advisor must be released before
 * it is bound again.
 */
#include "board/ai/AutoPlayBlockAdvisor.h"

#include "board/ai/AutoInputGenerator.h"

namespace kx {

namespace {
constexpr std::size_t kGeneratorCapacity = 4;
}  // namespace

AutoPlayBlockAdvisor::AutoPlayBlockAdvisor() : AutoPlayAdvisorBase(AdvisorKind::Block) {
    generators_.reserve(kGeneratorCapacity);
}

bool AutoPlayBlockAdvisor::OnInit() {
    generators_.push_back(std::make_unique<AutoInputGenerator>());
    for (auto& generator : generators_) {
        generator->Init(context_, evaluator_);
    }
    return true;
}

// The advisor's own context is already cleared here; each generator still holds its own copy until
// its Release.
void AutoPlayBlockAdvisor::OnRelease() {
    for (auto& generator : generators_) {
        generator->Release();
    }
    generators_.clear();
}

bool AutoPlayBlockAdvisor::OnStep() {
    MatchFinder* finder = context_.Finder;
    const BoardModel* board = context_.Board;
    if (finder == nullptr || board == nullptr) {
        return false;
    }
    // The possible swaps as plain records: the choice needs no pooled groups, and the search leaves none.
    const SwapCandidateList& swaps = finder->FindPossibleSwaps(board->ActiveX0, board->ActiveX1,
                                                               board->ActiveY0, board->GetActiveBottom());
    bool queued = false;
    if (!swaps.empty()) {
        for (auto& generator : generators_) {
            if (generator->Generate(swaps)) {
                queued = true;
                break;
            }
        }
    }
    return queued;
}

}  // namespace kx
