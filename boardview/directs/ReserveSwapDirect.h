#pragma once

#include "boardview/directs/DirectBase.h"

namespace kx {

// A swap asked for while the board is still busy: at most a short nudge toward the other block.
class ReserveSwapDirect final : public DirectBase {
protected:
    bool OnBegin(DirectData& record) override;
    void OnStep() override { Finish(); }
    void OnFinish() override {}
};

}  // namespace kx
