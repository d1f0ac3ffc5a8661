#pragma once

#include "board/ai/AutoInputBase.h"

namespace kx {

// Queues the swap that the move evaluator picks.
class AutoInputGenerator final : public AutoInputBase {
protected:
    bool OnInit() override { return true; }
    void OnRelease() override {}
    bool OnGenerate(const SwapCandidateList& swaps) override;
};

}  // namespace kx
