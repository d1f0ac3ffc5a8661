#pragma once

#include <cstdint>

#include "ingame/states/IngameStateBase.h"

namespace kx {

// Resolves the turn's swap, then lets the board fall and match until it has settled.
class IngameStateProcessBlockLoop final : public IngameStateBase {
public:
    enum class SubStep : std::int32_t { SwapMatch = 0, FullStepDown = 1, Match = 2 };

protected:
    bool OnInit() override { return true; }
    void OnRelease() override {}
    bool OnEnter(const IngameStateParam* param) override;
    void OnExit() override {}
    void OnStep() override;

private:
    void Match();

    SubStep subStep_ = SubStep::SwapMatch;
};

}  // namespace kx
