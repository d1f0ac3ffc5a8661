#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ingame/player/IngamePlayer.h"

namespace kx {

struct IngamePlayerData;

// The players of the stage in the order they were added, found by their inventory's player id.
class IngamePlayerManager {
public:
    static constexpr const char* kFirstPlayerId = "1";

    IngamePlayerManager();
    ~IngamePlayerManager();
    IngamePlayerManager(const IngamePlayerManager&) = delete;
    IngamePlayerManager& operator=(const IngamePlayerManager&) = delete;

    std::string CurrentPlayerId = kFirstPlayerId;
    std::vector<std::unique_ptr<IngamePlayer>> Players;

    bool Init() { return true; }
    // False, and the player is dropped, for none or an id already held.
    bool AddPlayer(std::unique_ptr<IngamePlayer> player);
    void ResetCurrentPlayer() { CurrentPlayerId = kFirstPlayerId; }
    IngamePlayer* FindById(const std::string& playerId) const;
    bool ContainsId(const std::string& playerId) const { return FindById(playerId) != nullptr; }
    IngamePlayer* FindBySide(PlayerSide side) const;
    IngamePlayer* GetCurrentPlayer() const { return FindById(CurrentPlayerId); }
    std::int32_t GetPlayerCount() const { return static_cast<std::int32_t>(Players.size()); }
    IngamePlayer* GetPlayerAt(std::int32_t index) const;
    void ReleaseAll();

    // Rebuilds the stage's one local player from the start parameters; a start item whose UID names no
    // consumable row is left out. The automatic player is the caller's to attach.
    IngamePlayer* BuildLocalPlayer(const IngamePlayerData& data);
    // An automatic player to attach: the one a released player had, released and switched on as a new one
    // is, else a new one.
    std::unique_ptr<AutoPlayController> TakeAutoPlay();

private:
    // What ReleaseAll keeps for the next stage's player, so that a new stage builds neither the player nor
    // the advisors and their work memory again.
    std::unique_ptr<IngamePlayer> sparePlayer_;
    std::unique_ptr<AutoPlayController> spareAutoPlay_;
};

}  // namespace kx
