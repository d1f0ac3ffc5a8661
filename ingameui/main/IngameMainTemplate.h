#pragma once

namespace kx {

// The in-game screen's template: where the board, the move counter, the round label, the missions and
// the actor and item area sit on the 720 x 1280 design screen.
class IngameMainTemplate {
public:
    static constexpr float kBoardY = 20;
    static constexpr float kTopBarY = 560;
    static constexpr float kActorAreaY = -540;
    static void Register();
};

}  // namespace kx
