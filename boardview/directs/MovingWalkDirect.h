#pragma once

#include "boardview/directs/DirectBase.h"

namespace kx {

// One step of the moving walks: every carried block rides its hops; the logic waits for the block actions.
class MovingWalkDirect final : public DirectBase {
protected:
    bool OnBegin(DirectData& record) override;
    void OnStep() override { Finish(); }
    void OnFinish() override {}
};

}  // namespace kx
