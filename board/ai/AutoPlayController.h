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
    // The advisors are set aside, still bound to their context, so that the next Init takes them again
    // instead of new ones; an Init with another context binds them again.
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
    // Advisors keep nothing but their context and the evaluator, so one set aside and taken again for the
    // same context needs no new binding: a stage's player takes its shelved controller for the same parts.
    void BuildAdvisors(const AutoPlayContext& context, bool withSkill, bool withBlock);
    template <class Advisor>
    void AddAdvisor(const AutoPlayContext& context, AdvisorKind kind);

    // An advisor set aside, with the context it is still bound to.
    struct SetAside {
        std::unique_ptr<AutoPlayAdvisorBase> Advisor;
        AutoPlayContext BoundTo;
    };

    MoveEvaluator evaluator_;
    std::vector<std::unique_ptr<AutoPlayAdvisorBase>> advisors_;
    AutoPlayContext context_;
    // At most one of each kind.
    std::vector<SetAside> released_;
};

}  // namespace kx
