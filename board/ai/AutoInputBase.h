#pragma once

#include "board/SwapCandidate.h"
#include "board/ai/AutoPlayContext.h"
#include "board/ai/MoveEvaluator.h"

namespace kx {

// Turns the possible swaps of a turn into one queued input.
class AutoInputBase {
public:
    AutoInputBase() = default;
    virtual ~AutoInputBase() = default;
    AutoInputBase(const AutoInputBase&) = delete;
    AutoInputBase& operator=(const AutoInputBase&) = delete;

    bool Init(const AutoPlayContext& context, MoveEvaluator* evaluator);
    void Release();
    // True when an input was queued.
    bool Generate(const SwapCandidateList& swaps) { return OnGenerate(swaps); }

protected:
    virtual bool OnInit() = 0;
    virtual void OnRelease() = 0;
    virtual bool OnGenerate(const SwapCandidateList& swaps) = 0;

    AutoPlayContext context_;
    MoveEvaluator* evaluator_ = nullptr;
};

}  // namespace kx
