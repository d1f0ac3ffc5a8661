#pragma once

#include "board/ai/SkillTargetChooserBase.h"

namespace kx {

// The auto-play uses no skills yet: this chooser never acts.
class SkillTargetChooser final : public SkillTargetChooserBase {
protected:
    bool OnStep() override { return false; }
};

}  // namespace kx
