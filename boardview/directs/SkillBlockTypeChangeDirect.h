#pragma once

#include "boardview/directs/SkillSequenceDirect.h"

namespace kx {

// A changing skill's script; at its end the target blocks count their level up to the new one.
class SkillBlockTypeChangeDirect final : public SkillSequenceDirect {
protected:
    void OnSequenceEnd() override;
};

}  // namespace kx
