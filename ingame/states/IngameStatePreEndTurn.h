#pragma once

#include <cstdint>

#include "ingame/states/IngameStateBase.h"

namespace kx {

// After a move: advances the moving walks when the move used up a turn and lets the board settle again.
class IngameStatePreEndTurn final : public IngameStateBase {
public:
    enum class SubStep : std::int32_t { GoEndTurn = 0, MovingWalk = 1, FullStepDown = 2, Match = 3 };

protected:
    bool OnInit() override { return true; }
    void OnRelease() override {}
    bool OnEnter(const IngameStateParam* param) override;
    void OnExit() override {}
    void OnStep() override;

private:
    void Match();

    SubStep subStep_ = SubStep::GoEndTurn;
    // Where Match goes once nothing matches any more.
    SubStep returnSubStep_ = SubStep::GoEndTurn;
    // The board is as the block loop's last resolve left it (IngameStateMachine::NoteSettledBoard).
    bool settled_ = false;
};

}  // namespace kx
