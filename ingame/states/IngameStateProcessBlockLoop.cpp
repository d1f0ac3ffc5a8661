/*
 * Settles the board by alternating FullStepDown and Match until nothing matches, after resolving a
 * pending swap once at the start. The settled board leads to PreEndTurn when the turn is decided
 * or the round complete; otherwise the machine is asked to go idle for input.
 */
#include "ingame/states/IngameStateProcessBlockLoop.h"

#include "ingame/input/IngameInputSelection.h"
#include "ingame/states/IngameStateMachine.h"

namespace kx {

bool IngameStateProcessBlockLoop::OnEnter(const IngameStateParam*) {
    BeginTurnCounters();
    subStep_ = SubStep::SwapMatch;
    return true;
}

void IngameStateProcessBlockLoop::OnStep() {
    switch (subStep_) {
        case SubStep::SwapMatch:
            if (Refs().InputSelection->HasPendingSwap()) {
                ResolveSwap();
            }
            subStep_ = SubStep::FullStepDown;
            return;
        case SubStep::FullStepDown:
            FullStepDown();
            subStep_ = SubStep::Match;
            return;
        case SubStep::Match:
            Match();
            return;
    }
}

void IngameStateProcessBlockLoop::Match() {
    // The sub-step is kept while directs run, so matching is tried again on a later step.
    if (!NoRunningDirects()) {
        return;
    }
    // Taken before ResolveMatches, so it describes the input that this resolve started from.
    const bool resolvesMoved = !Refs().InputSelection->HasPendingSwap();
    if (ResolveMatches()) {
        subStep_ = SubStep::FullStepDown;
        return;
    }
    if (Refs().InputSelection->IsTurnDecided() || IsRoundComplete()) {
        if (resolvesMoved) {
            Refs().Machine->NoteSettledBoard();
        }
        SetNext(IngameState::PreEndTurn);
        Finish();
        return;
    }
    SetNext(IngameState::None);
    Refs().Machine->TryGoInputIdle();
    Finish();
}

}  // namespace kx
