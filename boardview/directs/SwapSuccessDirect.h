#pragma once

#include "boardview/directs/DirectBase.h"

namespace kx {

// Moves the two swapped blocks into each other's cells. The direct ends at its first step; the two swap
// actions keep the logic waiting until they have landed.
class SwapSuccessDirect final : public DirectBase {
protected:
    bool OnBegin(DirectData& record) override;
    void OnStep() override { Finish(); }
    void OnFinish() override {}
};

}  // namespace kx
