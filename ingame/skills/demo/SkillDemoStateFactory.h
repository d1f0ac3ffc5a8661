#pragma once

#include <memory>

#include "ingame/skills/demo/SkillDemoRefs.h"
#include "ingame/skills/demo/SkillDemoStateBase.h"

namespace kx {

// Makes the state class of each demonstration turn kind, initialised with the shared references.
class SkillDemoStateFactory {
public:
    bool Init(const SkillDemoRefs& refs);
    void Release() { refs_ = {}; }
    // None for a kind without a state class.
    std::unique_ptr<SkillDemoStateBase> Create(SkillDemoState kind) const;

private:
    SkillDemoRefs refs_;
};

}  // namespace kx
