#pragma once

#include <memory>

#include "boardview/directs/DirectBase.h"

namespace kx {

// Two special blocks swapped into each other: the first slides onto the second, then both vanish with the
// merge-complete effect.
class MergeSuccessDirect final : public DirectBase {
protected:
    bool OnBegin(DirectData& record) override;
    void OnStep() override;
    void OnFinish() override;

private:
    std::unique_ptr<BlockSnapshot> first_;
    std::unique_ptr<BlockSnapshot> second_;
    float swapTime_ = 0.0f;
};

}  // namespace kx
