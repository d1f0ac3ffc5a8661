#pragma once

#include "boardview/directs/DirectBase.h"

namespace kx {

// A reserved swap that holds: both blocks jump to their new cells without a move.
class ReserveSwapSuccessDirect final : public DirectBase {
protected:
    bool OnBegin(DirectData& record) override;
    void OnStep() override { Finish(); }
    void OnFinish() override {}
};

}  // namespace kx
