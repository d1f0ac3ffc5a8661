#pragma once

#include <functional>

#include "tests/app/support/GameHarness.h"

namespace kx::testing {

// A new English-speaking player in the US at the field, with the field's first tutorials done as a player
// does them; the advisor plays the stages.
void BootToFieldWithAutoPlay(GameHarness& game);
// Taps the field's stage button and steps, answering tutorial steps as a player would, until the level
// result shows or `maxFrames` ran; `eachFrame` runs after every frame. False when no result showed.
bool PlayStageToItsResult(GameHarness& game, int maxFrames, const std::function<void()>& eachFrame = {});

}  // namespace kx::testing
