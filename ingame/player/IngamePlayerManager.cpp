/*
 * Owns the stage's players and builds the local one from the start data. BuildLocalPlayer first
 * runs ReleaseAll, which sets aside one released player and one automatic player for reuse. The
 * player is then taken back at once, while the automatic player waits for TakeAutoPlay.
 */
#include "ingame/player/IngamePlayerManager.h"

#include "board/ai/AutoPlayController.h"
#include "ingame/player/IngamePlayerData.h"

namespace kx {

namespace {
constexpr std::size_t kPlayerCapacity = 2;
}

IngamePlayerManager::IngamePlayerManager() {
    Players.reserve(kPlayerCapacity);
}

IngamePlayerManager::~IngamePlayerManager() = default;

bool IngamePlayerManager::AddPlayer(std::unique_ptr<IngamePlayer> player) {
    if (player == nullptr || ContainsId(player->Inventory.PlayerId)) {
        return false;
    }
    Players.push_back(std::move(player));
    return true;
}

IngamePlayer* IngamePlayerManager::FindById(const std::string& playerId) const {
    for (const auto& player : Players) {
        if (player->Inventory.PlayerId == playerId) {
            return player.get();
        }
    }
    return nullptr;
}

IngamePlayer* IngamePlayerManager::FindBySide(PlayerSide side) const {
    for (const auto& player : Players) {
        if (player->Inventory.Side == side) {
            return player.get();
        }
    }
    return nullptr;
}

IngamePlayer* IngamePlayerManager::GetPlayerAt(std::int32_t index) const {
    return index >= 0 && index < GetPlayerCount() ? Players[static_cast<std::size_t>(index)].get() : nullptr;
}

void IngamePlayerManager::ReleaseAll() {
    for (auto& player : Players) {
        // The controller must be taken before player->Release(), which would otherwise release and
        // destroy it. Only one spare is kept; further controllers go with their players.
        if (spareAutoPlay_ == nullptr && player->AutoPlay != nullptr) {
            spareAutoPlay_ = std::move(player->AutoPlay);
            spareAutoPlay_->Release();
            spareAutoPlay_->SetEnabled(true);
        }
        player->Release();
        if (sparePlayer_ == nullptr) {
            // This leaves a null entry in Players, which is harmless only because the list is
            // cleared right after the loop.
            sparePlayer_ = std::move(player);
        }
    }
    Players.clear();
}

std::unique_ptr<AutoPlayController> IngamePlayerManager::TakeAutoPlay() {
    // The move empties the spare, so a second call without a ReleaseAll in between makes a new
    // controller.
    return spareAutoPlay_ != nullptr ? std::move(spareAutoPlay_) : std::make_unique<AutoPlayController>();
}

IngamePlayer* IngamePlayerManager::BuildLocalPlayer(const IngamePlayerData& data) {
    ReleaseAll();
    auto player = sparePlayer_ != nullptr ? std::move(sparePlayer_) : std::make_unique<IngamePlayer>();
    player->Init(PlayerSide::Me, data.PlayerId);
    for (const StartItemEntry& entry : data.StartItems) {
        auto item = std::make_unique<IngameItemSlot>();
        if (!item->Init(entry.ItemUID, entry.Count)) {
            continue;
        }
        // Read before the move below, after which item is null.
        const std::uint32_t skillUID = item->GetSkillRefUID();
        if (!player->Inventory.AddItem(std::move(item))) {
            continue;
        }
        auto skill = std::make_unique<IngameSkillSlot>();
        // An item whose skill is unknown stays in the inventory without a skill slot. Two items
        // naming the same skill share one slot, since AddSkill drops the second.
        if (skill->Init(skillUID, skillUID)) {
            player->Inventory.AddSkill(std::move(skill));
        }
    }
    // Taken before ownership moves. ReleaseAll emptied Players, so AddPlayer finds no duplicate id
    // and the pointer stays valid.
    IngamePlayer* built = player.get();
    AddPlayer(std::move(player));
    ResetCurrentPlayer();
    return built;
}

}  // namespace kx
