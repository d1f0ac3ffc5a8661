#pragma once

#include <cstdint>

#include "ingame/states/IngameStateBase.h"

namespace kx {

// Opens a turn: saves the resume record, resets the turn's counters and changes the round when its
// missions are met, possibly several rounds in a row.
class IngameStatePreStartTurn final : public IngameStateBase {
public:
    enum class SubStep : std::int32_t {
        FirstProcess = 0,
        ProcessClearRound = 1,
        FullStepDown = 2,
        ProcessCurrRoundVezidErereBlockMission = 3,
        GoStartTurn = 4,
    };

protected:
    bool OnInit() override { return true; }
    void OnRelease() override {}
    bool OnEnter(const IngameStateParam* param) override;
    void OnExit() override {}
    void OnStep() override;

private:
    void FirstProcess();
    void ProcessClearRound();
    void CountStandingMergeBlocks();

    SubStep subStep_ = SubStep::FirstProcess;
};

}  // namespace kx
