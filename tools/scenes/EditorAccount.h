#pragma once

#include "engine/Routine.h"

namespace kx {

// The player's account in the data folder, read and signed in as the intro does, so that the editors'
// popups show what this player has. A save that cannot be read is left as it is: no new account is
// made over it.
struct EditorAccount {
    static engine::Routine Load();
    // Signs in, with a new account when the folder has none; false, and nothing is sent, when the save
    // could not be read.
    static bool SignIn();
};

}  // namespace kx
