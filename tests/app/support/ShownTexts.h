#pragma once

#include <set>
#include <string>

#include "tests/app/support/GameHarness.h"

namespace kx::testing {

// Every active label under the node at `path` whose text has an English word, with the label's path: a
// player of another language should see none.
std::set<std::string> EnglishTextsUnder(const GameHarness& game, const std::string& path);

}  // namespace kx::testing
