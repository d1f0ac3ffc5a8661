#pragma once

#include "boardview/directs/DirectBase.h"

namespace kx {

// Matched blocks: the match effect on every cell, their changes scheduled and the combo sound of the chain
// step.
class MatchedBlockDestroyListDirect final : public DirectBase {
protected:
    bool OnBegin(DirectData& record) override;
    void OnStep() override {}
    void OnFinish() override {}
};

}  // namespace kx
