#pragma once

#include <cstdint>

#include "ingame/states/IngameStateBase.h"

namespace kx {

// The stage is over: clears the saved stage, waits for the presentation, shows the win and moves on to
// the finish-time bonus.
class IngameStateEndGame final : public IngameStateBase {
public:
    enum class SubStep : std::int32_t { None = 0, ProcessSingle = 1 };

protected:
    bool OnInit() override { return true; }
    void OnRelease() override {}
    bool OnEnter(const IngameStateParam* param) override;
    void OnExit() override {}
    void OnStep() override;

private:
    SubStep subStep_ = SubStep::None;
};

}  // namespace kx
