/*
 * Settles the board between the player's move and EndTurn, one sub-step per OnStep. After a move
 * that used up a turn the walks advance once, then Match and FullStepDown alternate until nothing
 * matches; other moves go straight to GoEndTurn.
 */
#include "ingame/states/IngameStatePreEndTurn.h"

#include "board/rules/MatchResolver.h"
#include "ingame/input/IngameInputSelection.h"
#include "ingame/session/IngameSessionInfo.h"
#include "ingame/states/IngameStateMachine.h"

namespace kx {

bool IngameStatePreEndTurn::OnEnter(const IngameStateParam*) {
    // Taken on every entry, even when matching is skipped, so an old note cannot reach a later
    // turn.
    settled_ = Refs().Machine->TakeSettledBoard();
    returnSubStep_ = SubStep::MovingWalk;
    // Moving walks advance only after a move that used up a turn.
    subStep_ =
        Refs().InputSelection->TurnRule == TurnRule::DecTurn ? SubStep::MovingWalk : SubStep::GoEndTurn;
    return true;
}

void IngameStatePreEndTurn::OnStep() {
    switch (subStep_) {
        case SubStep::MovingWalk:
            // Matching now leads to the end instead of back here, so the walks run once per entry.
            returnSubStep_ = SubStep::GoEndTurn;
            subStep_ = Refs().Resolver->RunMovingWalks() ? SubStep::FullStepDown : SubStep::Match;
            return;
        case SubStep::FullStepDown:
            // The board is changing, so the block loop's result no longer holds.
            settled_ = false;
            FullStepDown();
            subStep_ = SubStep::Match;
            return;
        case SubStep::Match:
            Match();
            return;
        case SubStep::GoEndTurn:
            Finish();
            SetNext(IngameState::EndTurn);
            return;
    }
}

void IngameStatePreEndTurn::Match() {
    if (Refs().Session->RunningDirectCount > 0) {
        // The sub-step stays Match, so the next step checks again.
        return;
    }
    // Nothing moved since the block loop's last resolve found nothing: resolving again would find nothing.
    if (settled_ && !Refs().InputSelection->HasPendingSwap()) {
        settled_ = false;
        BeginTurnCounters();
        subStep_ = returnSubStep_;
        return;
    }
    subStep_ = ResolveMatches() ? SubStep::FullStepDown : returnSubStep_;
}

}  // namespace kx
