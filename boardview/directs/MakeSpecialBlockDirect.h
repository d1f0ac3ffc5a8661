#pragma once

#include "boardview/directs/DirectBase.h"

namespace kx {

// The cell effects of every block a pass makes; the gathering itself runs from the destroy lists.
class MakeSpecialBlockDirect final : public DirectBase {
protected:
    bool OnBegin(DirectData& record) override;
    void OnStep() override { Finish(); }
    void OnFinish() override {}
};

}  // namespace kx
