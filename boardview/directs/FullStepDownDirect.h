#pragma once

#include "boardview/directs/DirectBase.h"

namespace kx {

// One pass of gravity and refill: every moved block replays its recorded moves; the logic waits for the block
// actions.
class FullStepDownDirect final : public DirectBase {
protected:
    bool OnBegin(DirectData& record) override;
    void OnStep() override {}
    void OnFinish() override {}
};

}  // namespace kx
