#pragma once

#include "boardview/directs/SkillSequenceDirect.h"

namespace kx {

// A destroying skill's script; when it ends the first target block is hit and shown as recorded.
class SkillBlockDestroyDirect final : public SkillSequenceDirect {
protected:
    void OnFinish() override;
};

}  // namespace kx
