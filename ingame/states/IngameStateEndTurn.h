#pragma once

#include "ingame/states/IngameStateBase.h"
#include "ingame/states/IngameStateMachine.h"

namespace kx {

// Closes the turn and opens the next one in the same frame.
class IngameStateEndTurn final : public IngameStateBase {
protected:
    bool OnInit() override { return true; }
    void OnRelease() override {}
    bool OnEnter(const IngameStateParam*) override { return true; }
    void OnExit() override {}
    void OnStep() override {
        Refs().Machine->GoPreStartTurn();
        Finish();
    }
};

}  // namespace kx
