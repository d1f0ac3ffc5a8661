#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ingame/player/PlayerSide.h"
#include "ingameui/parts/KXUIActorObject.h"

namespace kx {

class IngamePlayerManager;
class IngameSessionInfo;

// The actor panels of a stage's players, in player order. Panels are kept between stages in a free list
// and come back for the same side.
class KXUIActorObjectManager final : public engine::Cloneable<KXUIActorObjectManager> {
public:
    engine::Ref<engine::Node> m_ActorObjectParent;

    // False, and the panels stay as they were, without a player manager.
    bool Initialize(IngamePlayerManager* players, IngameSessionInfo* session);
    KXUIActorObject* GetUIActorObject() const;
    KXUIActorObject* GetUIActorObjectByType(PlayerSide side) const;
    KXUIActorObject* GetUIActorObjectByPlayerID(const std::string& playerId) const;
    const std::vector<engine::Ref<KXUIActorObject>>& ActiveActorObjects() const { return active_; }
    void SetActiveActorObjectAll(bool active);
    void SetConsumeIconParentDepth(bool high);
    void ClearUIActorObjects();
    void Release();

    void RemapReferences(const engine::CloneMap& map) override;

private:
    KXUIActorObject* TakeActorObject(PlayerSide side);

    std::vector<engine::Ref<KXUIActorObject>> active_;
    std::vector<engine::Ref<KXUIActorObject>> free_;
};

}  // namespace kx
