#pragma once

#include <memory>
#include <vector>

#include "boardview/directs/DirectBase.h"

namespace kx {

// Two blocks exchanged by a skill: both glide to their new cells as a short shuffle.
class BlockExchangeDirect final : public DirectBase {
protected:
    bool OnBegin(DirectData& record) override;
    void OnStep() override;
    void OnFinish() override;

private:
    void ScatterBlocks();

    std::vector<std::unique_ptr<BlockSnapshot>> blocks_;
};

}  // namespace kx
