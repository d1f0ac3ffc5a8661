#pragma once

#include <memory>
#include <vector>

#include "boardview/directs/DirectBase.h"

namespace kx {

// A reshuffled rectangle: the effect at its centre, a pause, then every block glides to its new cell in a
// random order with staggered starts.
class ShuffleDirect final : public DirectBase {
protected:
    bool OnBegin(DirectData& record) override;
    void OnStep() override;
    void OnFinish() override;

private:
    std::vector<std::unique_ptr<BlockSnapshot>> blocks_;
};

}  // namespace kx
