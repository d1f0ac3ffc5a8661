#pragma once

#include <filesystem>
#include <functional>

#include "tests/app/support/GameHarness.h"

namespace kx::testing {

// A new account that has played the first stage and is back on the field with nothing left to show:
// the next stage is an ordinary one. Made once per process and copied for every test that needs it.
const std::filesystem::path& AccountAfterTheFirstStage();
// Copies the whole data folder over `to`.
void CopyDataFolder(const std::filesystem::path& from, const std::filesystem::path& to);

// From the field into the next stage; true once the stage's board shows.
bool EnterTheNextStage(GameHarness& game);

// Plays the running stage as a player: each time the board waits for a move, a short look, then a drag of
// a swap that lines up three. Before each move `waiting` hears the board that waits (with the count of
// moves recorded so far); the play ends when `stop` answers true, the stage has ended or `maxFrames` ran.
void PlayAsAPlayer(GameHarness& game, const std::function<void(int recorded)>& waiting,
                   const std::function<bool()>& stop, int maxFrames);

}  // namespace kx::testing
