#pragma once

#include <string>

#include "engine/Routine.h"

namespace kx {

// The player's account in the data folder, read and signed in to as the intro does, so that the editors'
// popups show what this player has. A save that cannot be read is kept aside by the save manager, and the
// editor then goes on with a new account, as the game would.
struct EditorAccount {
    static engine::Routine Load();
    // Signs in, with a new account when the folder has none that reads.
    static void SignIn();
    // What the developer should know about the save: where a damaged one was kept; empty when it read.
    static std::string Notice();
};

}  // namespace kx
