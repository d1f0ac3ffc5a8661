#pragma once

#include "boardview/directs/DirectBase.h"

namespace kx {

// The hint wobble on the blocks of a possible move; it runs until the hints are stopped.
class PossibleMatchDirect final : public DirectBase {
protected:
    bool OnBegin(DirectData& record) override;
    void OnStep() override {}
    void OnFinish() override {}
};

}  // namespace kx
