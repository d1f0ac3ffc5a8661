#pragma once

namespace kx {
class IngameLogicController;
}

namespace kx::testing {

// Looks at the board as a player does and drags, through the UI camera, a swap that lines up three blocks
// of one colour; `attempt` picks among the swaps seen, so a swap the rules refuse is not tried for ever.
// False when the board shows no such swap.
bool DragALineOfThree(IngameLogicController& stage, int attempt);

}  // namespace kx::testing
