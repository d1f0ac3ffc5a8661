#pragma once

#include "board/ai/AdvisorKind.h"
#include "board/ai/AutoPlayContext.h"
#include "board/ai/MoveEvaluator.h"

namespace kx {

// One source of auto-play moves. Evaluate asks whether it wants to act this turn, Step makes it act.
class AutoPlayAdvisorBase {
public:
    explicit AutoPlayAdvisorBase(AdvisorKind kind) : kind_(kind) {}
    virtual ~AutoPlayAdvisorBase() = default;
    AutoPlayAdvisorBase(const AutoPlayAdvisorBase&) = delete;
    AutoPlayAdvisorBase& operator=(const AutoPlayAdvisorBase&) = delete;

    AdvisorKind GetKind() const { return kind_; }
    bool Init(const AutoPlayContext& context, MoveEvaluator* evaluator);
    void Release();
    bool Evaluate() { return OnEvaluate(); }
    bool Step() { return OnStep(); }

protected:
    virtual bool OnInit() = 0;
    virtual void OnRelease() = 0;
    virtual bool OnEvaluate() = 0;
    virtual bool OnStep() = 0;

    AutoPlayContext context_;
    MoveEvaluator* evaluator_ = nullptr;

private:
    AdvisorKind kind_;
};

}  // namespace kx
