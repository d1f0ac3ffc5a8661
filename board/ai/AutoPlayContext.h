#pragma once

#include "board/BoardModel.h"
#include "board/IRandomSource.h"
#include "board/MatchFinder.h"
#include "board/ai/AITable.h"
#include "board/ai/IAutoPlayInput.h"
#include "board/rules/IBoardRulesSession.h"

namespace kx {

// The stage's pieces that the auto-play reads and acts through; none of them is owned.
struct AutoPlayContext {
    // The current round's missions.
    const IBoardRulesSession* Session = nullptr;
    BoardModel* Board = nullptr;
    // The stage's random generator.
    IRandomSource* Random = nullptr;
    MatchFinder* Finder = nullptr;
    IAutoPlayInput* InputActions = nullptr;
    // Copied when the controller is initialised.
    const AITable* Table = nullptr;
};

}  // namespace kx
