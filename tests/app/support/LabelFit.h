#pragma once

#include <string>
#include <vector>

#include "tests/app/support/GameHarness.h"

namespace kx::testing {

// Every active label under the node at `path` whose text does not fit its place, with the label's path
// and why: its printed lines leave a line out or cut a word in two, run past its own box, its box runs
// past the picture it sits on (the nearest sprite above it), or it had to shrink below what a player
// reads (half its size, and never under 16 units of the 720 x 1280 design).
std::vector<std::string> LabelsThatDoNotFit(const GameHarness& game, const std::string& path);

}  // namespace kx::testing
