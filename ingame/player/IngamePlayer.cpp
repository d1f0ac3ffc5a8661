#include "ingame/player/IngamePlayer.h"

#include "board/ai/AutoPlayController.h"

namespace kx {

IngamePlayer::IngamePlayer() = default;
IngamePlayer::~IngamePlayer() = default;

bool IngamePlayer::Init(PlayerSide side, const std::string& playerId) {
    return Inventory.Init(side, playerId);
}

// The automatic player acts only when the input state asks it, so it has nothing to do per frame.
void IngamePlayer::Tick() {
    Inventory.Tick();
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
