#pragma once

#include "boardview/directs/DirectBase.h"

namespace kx {

// A block turned into another kind in place.
class ChangeBlockTypeDirect final : public DirectBase {
protected:
    bool OnBegin(DirectData& record) override;
    void OnStep() override { SetFinishWhenChangesDone(); }
    void OnFinish() override {}
};

}  // namespace kx
