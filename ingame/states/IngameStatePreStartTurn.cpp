/*
 * Works through the steps between turns, making at most one sub-step transition per OnStep call.
 * Entering saves the resume record; the steps then reset the turn's state and test the round's
 * missions. An unfinished round goes on to StartTurn. A finished one either advances, lets the
 * board fall, counts the merge blocks already standing and loops back to the reset, or leaves for
 * EndGame.
 */
#include "ingame/states/IngameStatePreStartTurn.h"

#include "board/BoardModel.h"
#include "board/rules/BoardGravity.h"
#include "board/rules/MatchResolver.h"
#include "ingame/input/IngameInputSelection.h"
#include "ingame/session/IngameSessionInfo.h"
#include "ingame/states/IIngameStateController.h"
#include "ingame/states/IStageResumeStore.h"

namespace kx {

bool IngameStatePreStartTurn::OnEnter(const IngameStateParam*) {
    CheckReplayEnd();
    // A replay must not overwrite the record, and CheckReplayEnd runs first so that IsReplaying is
    // read after any change it makes.
    if (!IsReplaying() && Refs().Session->SaveEnabled && Refs().ResumeStore != nullptr) {
        Refs().ResumeStore->SaveTurnRecord();
    }
    subStep_ = SubStep::FirstProcess;
    return true;
}

void IngameStatePreStartTurn::OnStep() {
    switch (subStep_) {
        case SubStep::FirstProcess:
            FirstProcess();
            subStep_ = SubStep::ProcessClearRound;
            return;
        case SubStep::ProcessClearRound:
            ProcessClearRound();
            return;
        case SubStep::FullStepDown:
            FullStepDown();
            subStep_ = SubStep::ProcessCurrRoundVezidErereBlockMission;
            return;
        case SubStep::ProcessCurrRoundVezidErereBlockMission:
            CountStandingMergeBlocks();
            // Missions met at once by what stands in the new rows advance the round again.
            subStep_ = SubStep::FirstProcess;
            return;
        case SubStep::GoStartTurn:
            SetNext(IngameState::StartTurn);
            Finish();
            return;
    }
}

void IngameStatePreStartTurn::FirstProcess() {
    BeginTurnCounters();
    Refs().Gravity->ResetStepDownState();
    Refs().Board->ClearMadeFlags();
    Refs().InputSelection->ResetTurn();
    Refs().Board->RefreshTransmissionTowers();
}

void IngameStatePreStartTurn::ProcessClearRound() {
    if (!IsRoundComplete()) {
        subStep_ = SubStep::GoStartTurn;
        return;
    }
    // A completed round ends the game both when AdvanceRound returns false and when there is no
    // controller to ask.
    if (Refs().Controller != nullptr && Refs().Controller->AdvanceRound()) {
        subStep_ = SubStep::FullStepDown;
        return;
    }
    SetNext(IngameState::EndGame);
    Finish();
}

void IngameStatePreStartTurn::CountStandingMergeBlocks() {
    BoardModel& board = *Refs().Board;
    // Starts at row 0 instead of ActiveY0, so marks are cleared in the rows before the active area
    // too, while the counting pass below stays inside it. With ActiveY0 = 8 and ActiveY1 = 16,
    // sixteen rows are cleared and eight are counted.
    for (std::int32_t y = 0; y < board.ActiveY1; ++y) {
        for (std::int32_t x = board.ActiveX0; x < board.ActiveX1; ++x) {
            if (BoardCell* cell = board.GetCell(x, y)) {
                cell->MissionCounted = false;
            }
        }
    }
    for (std::int32_t y = board.ActiveY0; y < board.ActiveY1; ++y) {
        for (std::int32_t x = board.ActiveX0; x < board.ActiveX1; ++x) {
            BoardCell* cell = board.GetCell(x, y);
            // Only leveled blocks of a non-colour type count; walls, power gimmicks and cells
            // holding a prop are passed over.
            if (cell != nullptr && !cell->IsWallOrPowerGimmick() && !cell->HasProp() &&
                cell->IsLeveledBlock() && !IsColourBlockType(cell->BlockType)) {
                Refs().Resolver->CountMissionBlock(cell, 0.0f, true, 0);
            }
        }
    }
}

}  // namespace kx
