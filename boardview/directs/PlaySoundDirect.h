#pragma once

#include "boardview/directs/DirectBase.h"

namespace kx {

// One sound, in queue order with the other directs.
class PlaySoundDirect final : public DirectBase {
protected:
    bool OnBegin(DirectData& record) override;
    void OnStep() override {}
    void OnFinish() override {}
};

}  // namespace kx
