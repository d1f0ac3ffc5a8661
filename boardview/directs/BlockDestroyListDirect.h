#pragma once

#include "boardview/directs/DirectBase.h"

namespace kx {

// Blocks destroyed outside a match (special blocks, gimmick hits): their changes scheduled.
class BlockDestroyListDirect final : public DirectBase {
protected:
    bool OnBegin(DirectData& record) override;
    void OnStep() override {}
    void OnFinish() override {}
};

}  // namespace kx
