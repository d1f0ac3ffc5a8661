#pragma once

#include <memory>
#include <vector>

#include "board/ai/AutoInputBase.h"
#include "board/ai/AutoPlayAdvisorBase.h"

namespace kx {

// Makes the turn's swap: takes the ranked possible swaps of the active window and lets its input
// generators queue one.
class AutoPlayBlockAdvisor final : public AutoPlayAdvisorBase {
public:
    AutoPlayBlockAdvisor();

protected:
    bool OnInit() override;
    void OnRelease() override;
    bool OnEvaluate() override { return true; }
    bool OnStep() override;

private:
    std::vector<std::unique_ptr<AutoInputBase>> generators_;
};

}  // namespace kx
