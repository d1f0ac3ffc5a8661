#pragma once

#include "ingame/states/IngameStateBase.h"

namespace kx {

// The turn has begun; the board settles next.
class IngameStateStartTurn final : public IngameStateBase {
protected:
    bool OnInit() override { return true; }
    void OnRelease() override {}
    bool OnEnter(const IngameStateParam*) override { return true; }
    void OnExit() override {}
    void OnStep() override {
        SetNext(IngameState::ProcessBlockLoop);
        Finish();
    }
};

}  // namespace kx
