/*
 * Forwards a player's calls to its inventory and, when one is attached, to its automatic player;
 * without one the advisor calls return false.
 */
#include "ingame/player/IngamePlayer.h"

#include "board/ai/AutoPlayController.h"

namespace kx {

// Constructor and destructor live here because the unique_ptr member can only delete
// AutoPlayController where that type is complete.
IngamePlayer::IngamePlayer() = default;
IngamePlayer::~IngamePlayer() = default;

bool IngamePlayer::Init(PlayerSide side, const std::string& playerId) {
    return Inventory.Init(side, playerId);
}

bool IngamePlayer::IsAutoPlay() const {
    return AutoPlay != nullptr && AutoPlay->Enabled;
}

bool IngamePlayer::EvaluateAdvisors() {
    return AutoPlay != nullptr && AutoPlay->EvaluateAdvisors();
}

bool IngamePlayer::StepAdvisors() {
    return AutoPlay != nullptr && AutoPlay->StepAdvisors();
}

void IngamePlayer::Release() {
    if (AutoPlay != nullptr) {
        AutoPlay->Release();
        AutoPlay.reset();
    }
    Inventory.Release();
}

}  // namespace kx
