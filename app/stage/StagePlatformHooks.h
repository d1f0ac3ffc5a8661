#pragma once

namespace kx {

struct IngameSceneHooks;

// Fills in what the in-game scene asks of later layers: the building popups, the player's place, the
// items a purchase added, and the ads at its start, after it is left and when the app returns.
void FillStagePlatformHooks(IngameSceneHooks& hooks);

}  // namespace kx
