#pragma once

#include <memory>
#include <vector>

#include "board/ai/AutoPlayAdvisorBase.h"
#include "board/ai/SkillTargetChooserBase.h"

namespace kx {

// The place for skill moves. It never acts, but its evaluation leaves what the possible-move search leaves:
// the finder's groups released and the board's match flags cleared.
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
