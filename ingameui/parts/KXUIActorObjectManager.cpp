/*
 * Gives each player of a stage an actor panel and reuses panels from one stage to the next.
 * Initialize moves the active panels to the free list, then takes one per player, by side, and
 * binds it to that player's inventory. A panel is created only when the free list has none for the
 * side. The lookups and the bulk setters work on the active list alone. Binding a panel here does
 * not build its icons; that takes the panel's own Initialize.
 */
#include "ingameui/parts/KXUIActorObjectManager.h"

#include "engine/CloneMap.h"
#include "ingame/player/IngamePlayer.h"
#include "ingame/player/IngamePlayerManager.h"
#include "ingameui/parts/ActorObjectFactory.h"
#include "ingameui/parts/KXUIActorObject.h"

namespace kx {

bool KXUIActorObjectManager::Initialize(IngamePlayerManager* players, IngameSessionInfo*) {
    if (players == nullptr) {
        return false;
    }
    // Comes after the null check, so a refused call changes nothing, and before the loop, so the
    // panels of the last stage can be taken again.
    ClearUIActorObjects();
    for (std::int32_t i = 0; i < players->GetPlayerCount(); ++i) {
        IngamePlayer* player = players->GetPlayerAt(i);
        if (player == nullptr) {
            continue;
        }
        KXUIActorObject* panel = TakeActorObject(player->Inventory.Side);
        if (panel == nullptr) {
            // A player without a panel is left out, so an index into the active list need not
            // equal the player's index.
            continue;
        }
        // Has to follow the take, which still matches on the side stored for the previous player.
        panel->InitActor(&player->Inventory);
        active_.emplace_back(panel);
    }
    if (KXUIActorObject* mine = GetUIActorObjectByType(PlayerSide::Me)) {
        // A reused panel was already shown when taken; this also covers a newly created one for
        // Me.
        mine->SetActive(true);
    }
    return true;
}

// The first free panel of the side wins, and it leaves the free list so that two players never
// share it.
KXUIActorObject* KXUIActorObjectManager::TakeActorObject(PlayerSide side) {
    for (auto it = free_.begin(); it != free_.end(); ++it) {
        if (*it && (*it)->PlayerType() == side) {
            // Read before the erase, which invalidates the iterator; the loop returns without
            // using it again.
            KXUIActorObject* panel = it->Get();
            free_.erase(it);
            panel->SetActive(true);
            return panel;
        }
    }
    KXUIActorObject* panel = ActorObjectFactory::Create(side);
    // Only a new Me panel is attached to the parent node here. A reused one is not attached again.
    if (panel != nullptr && side == PlayerSide::Me) {
        panel->SetParent(m_ActorObjectParent.Get());
    }
    return panel;
}

// The first panel in player order that still exists, whatever its side.
KXUIActorObject* KXUIActorObjectManager::GetUIActorObject() const {
    for (const auto& panel : active_) {
        if (panel) {
            return panel.Get();
        }
    }
    return nullptr;
}

KXUIActorObject* KXUIActorObjectManager::GetUIActorObjectByType(PlayerSide side) const {
    for (const auto& panel : active_) {
        if (panel && panel->PlayerType() == side) {
            return panel.Get();
        }
    }
    return nullptr;
}

KXUIActorObject* KXUIActorObjectManager::GetUIActorObjectByPlayerID(const std::string& playerId) const {
    for (const auto& panel : active_) {
        if (panel && panel->ActorUID() == playerId) {
            return panel.Get();
        }
    }
    return nullptr;
}

void KXUIActorObjectManager::SetActiveActorObjectAll(bool active) {
    for (const auto& panel : active_) {
        if (panel) {
            panel->SetActive(active);
        }
    }
}

void KXUIActorObjectManager::SetConsumeIconParentDepth(bool high) {
    for (const auto& panel : active_) {
        if (panel) {
            panel->SetConsumeIconPanelDepth(high);
        }
    }
}

// Hides the panels and keeps them for reuse; empty references are dropped instead of being carried
// over.
void KXUIActorObjectManager::ClearUIActorObjects() {
    for (const auto& panel : active_) {
        if (panel) {
            panel->SetActive(false);
            free_.push_back(panel);
        }
    }
    active_.clear();
}

// Forgets both lists without hiding or destroying the panels, so the next Initialize has nothing
// to reuse.
void KXUIActorObjectManager::Release() {
    active_.clear();
    free_.clear();
}

void KXUIActorObjectManager::RemapReferences(const engine::CloneMap& map) {
    m_ActorObjectParent = map.Remap(m_ActorObjectParent);
}

}  // namespace kx
