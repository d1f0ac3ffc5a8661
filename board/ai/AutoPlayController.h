#pragma once

#include <memory>
#include <vector>

#include "board/ai/AutoPlayAdvisorBase.h"
#include "board/ai/AutoPlayContext.h"
#include "board/ai/MoveEvaluator.h"

namespace kx {

// Makes a player's moves for it. The input state asks it once per input turn while it is enabled: first
// whether an advisor wants to act, then to act; advisors are asked in order, skill before block.
class AutoPlayController {
public:
    AutoPlayController();
    ~AutoPlayController();
    AutoPlayController(const AutoPlayController&) = delete;
    AutoPlayController& operator=(const AutoPlayController&) = delete;

    bool Enabled = true;

    bool Init(const AutoPlayContext& context, bool withSkillAdvisor, bool withBlockAdvisor);
    // The advisors are released and set aside, so that the next Init takes them again instead of new ones.
    void Release();

    // True when an advisor queued an input.
    bool StepAdvisors();
    bool EvaluateAdvisors();
    // The player forwards its turn hooks here; nothing happens at turn start yet.
    void OnTurnStart() {}
    void SetEnabled(bool flag) { Enabled = flag; }

    MoveEvaluator& Evaluator() { return evaluator_; }
    const std::vector<std::unique_ptr<AutoPlayAdvisorBase>>& Advisors() const { return advisors_; }

private:
    void BuildAdvisors(bool withSkill, bool withBlock);
    template <class Advisor>
    void AddAdvisor(AdvisorKind kind);

    MoveEvaluator evaluator_;
    std::vector<std::unique_ptr<AutoPlayAdvisorBase>> advisors_;
    // Released advisors, at most one of each kind.
    std::vector<std::unique_ptr<AutoPlayAdvisorBase>> released_;
};

}  // namespace kx
