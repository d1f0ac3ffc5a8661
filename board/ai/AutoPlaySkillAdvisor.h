#pragma once

#include <memory>
#include <vector>

#include "board/ai/AutoPlayAdvisorBase.h"
#include "board/ai/SkillTargetChooserBase.h"

namespace kx {

// The place for skill moves. It never acts, but its evaluation still runs the possible-move search, which
// releases the finder's groups and clears the board's match flags.
class AutoPlaySkillAdvisor final : public AutoPlayAdvisorBase {
public:
    AutoPlaySkillAdvisor();

protected:
    bool OnInit() override;
    void OnRelease() override;
    bool OnEvaluate() override;
    bool OnStep() override;

private:
    std::vector<std::unique_ptr<SkillTargetChooserBase>> choosers_;
};

}  // namespace kx
