#pragma once

#include "boardview/directs/DirectBase.h"

namespace kx {

// Nudges the two blocks toward each other and back; ends at its first step.
class SwapFailedDirect final : public DirectBase {
protected:
    bool OnBegin(DirectData& record) override;
    void OnStep() override { Finish(); }
    void OnFinish() override {}
};

}  // namespace kx
