#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UIPanel.h"
#include "ingame/player/PlayerSide.h"
#include "ingameui/parts/KXUIItemObject.h"

namespace kx {

class IngameInputSelection;
class IngamePlayerInventory;
class IngamePlayerManager;
class IngameSessionInfo;

// The actor panel of one player: an icon per item slot (at most three) with the item's counts. Icons
// are made on demand and rebuilt in place for every stage.
class KXUIActorObject final : public engine::Cloneable<KXUIActorObject> {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Ingame/UIIngameActor_Mission";
    static constexpr int kMaxItemIcons = 3;
    static constexpr float kItemIconSpacing = 150;

    engine::Ref<engine::ui::UIPanel> m_IconPanel;
    engine::Ref<engine::Node> m_ItemIconParent;
    engine::Ref<engine::Node> m_IconGroup;

    bool Initialize(IngameInputSelection* inputSelection, IngameSessionInfo* session,
                    IngamePlayerManager* players);
    void InitActor(const IngamePlayerInventory* inventory);
    void SetItemCountByID(std::uint32_t itemUID, std::int32_t count, std::int32_t freeCount);
    void UpdateItemButtonActiveAll() {}
    void SetUserSelectModeFlag(std::uint32_t itemUID);
    engine::Vec3 GetCenterItemIconObjectWorldPosByItemUID(std::uint32_t itemUID) const;
    engine::Vec3 GetCenterItemIconObjectWorldPosBySKillRefUID(std::uint32_t skillRefUID) const;
    void SetConsumeIconPanelDepth(bool high);
    void SetActiveIconGroup(bool active);
    void SetActive(bool active);
    void SetParent(engine::Node* parent);
    const std::string& ActorUID() const { return playerId_; }
    PlayerSide PlayerType() const { return side_; }
    const IngamePlayerInventory* Inventory() const { return inventory_; }
    // The icon showing that item; none when no shown icon has it.
    KXUIItemObject* FindItemIcon(std::uint32_t itemUID) const;
    int GetItemIconCount() const { return static_cast<int>(itemIcons_.size()); }

    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void BuildItemIcons();

    std::vector<engine::Ref<KXUIItemObject>> itemIcons_;
    // The inventory belongs to the stage's players; side and id are kept so a panel waiting in the free
    // list between stages never reads a released inventory.
    const IngamePlayerInventory* inventory_ = nullptr;
    PlayerSide side_ = PlayerSide::Me;
    std::string playerId_;
    IngameInputSelection* inputSelection_ = nullptr;
    IngameSessionInfo* session_ = nullptr;
    IngamePlayerManager* players_ = nullptr;
};

}  // namespace kx
