#pragma once

#include "board/rules/BoardRulesSettings.h"
#include "ingame/session/IngameSessionSettings.h"

namespace kx {

// Everything a stage's rules and session read from the game settings and the common contents table: block
// points, box prices, rewards, shuffle and refill limits, make-special timings.
struct IngameStageSettings {
    IngameSessionSettings Session;
    BoardRulesSettings Rules;

    // From the published game-settings record and common contents table; defaults for what is not published.
    static IngameStageSettings FromTables();
    // The same into settings kept between stages, whose lists keep their memory.
    static void ReadTables(IngameStageSettings& settings);
};

}  // namespace kx
