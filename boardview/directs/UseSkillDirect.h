#pragma once

#include "boardview/directs/DirectBase.h"

namespace kx {

// A marker in the queue for a used skill; shows nothing.
class UseSkillDirect final : public DirectBase {
protected:
    bool OnBegin(DirectData&) override {
        Finish();
        return true;
    }
    void OnStep() override {}
    void OnFinish() override {}
};

}  // namespace kx
