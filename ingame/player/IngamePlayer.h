#pragma once

#include <memory>
#include <string>

#include "ingame/player/IngamePlayerInventory.h"

namespace kx {

class AutoPlayController;

// One player of the stage: its inventory and, once attached, its automatic player.
class IngamePlayer {
public:
    IngamePlayer();
    ~IngamePlayer();
    IngamePlayer(const IngamePlayer&) = delete;
    IngamePlayer& operator=(const IngamePlayer&) = delete;

    IngamePlayerInventory Inventory;
    std::unique_ptr<AutoPlayController> AutoPlay;

    bool Init(PlayerSide side, const std::string& playerId);
    // An automatic player is attached and switched on.
    bool IsAutoPlay() const;
    // False without an automatic player.
    bool EvaluateAdvisors();
    bool StepAdvisors();
    void Release();
};

}  // namespace kx
