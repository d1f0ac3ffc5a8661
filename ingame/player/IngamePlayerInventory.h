#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ingame/player/IngameItemSlot.h"
#include "ingame/player/IngameSkillSlot.h"
#include "ingame/player/PlayerSide.h"

namespace kx {

// The items a player brought into the stage and the skills they carry. An item's position in Items is the
// item index that commands record, so the list keeps the order of the start items.
class IngamePlayerInventory {
public:
    IngamePlayerInventory();

    PlayerSide Side = PlayerSide::Me;
    std::string PlayerId;
    std::vector<std::unique_ptr<IngameItemSlot>> Items;
    std::vector<std::unique_ptr<IngameSkillSlot>> Skills;

    bool Init(PlayerSide side, const std::string& playerId);
    // False, and the slot is dropped, for none or a UID (slot id) already held.
    bool AddItem(std::unique_ptr<IngameItemSlot> item);
    bool AddSkill(std::unique_ptr<IngameSkillSlot> skill);

    IngameItemSlot* FindItem(std::uint32_t itemUID) const;
    bool HasItem(std::uint32_t itemUID) const { return FindItem(itemUID) != nullptr; }
    IngameSkillSlot* FindSkill(std::uint32_t slotId) const;
    bool HasSkill(std::uint32_t slotId) const { return FindSkill(slotId) != nullptr; }
    std::int32_t GetItemCount() const { return static_cast<std::int32_t>(Items.size()); }
    IngameItemSlot* GetItemAt(std::int32_t index) const;
    // -1 when not held.
    std::int32_t IndexOfItem(std::uint32_t itemUID) const;

    void Release();
};

}  // namespace kx
