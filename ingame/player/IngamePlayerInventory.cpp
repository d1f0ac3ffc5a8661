/*
 * Keeps a player's item and skill slots in owning lists and finds them by linear search. AddItem
 * and AddSkill look the key up first, so each UID or slot id is held once as long as slots enter
 * through them. The lookups hand out raw pointers to slots the lists still own, so these dangle
 * after Release.
 */
#include "ingame/player/IngamePlayerInventory.h"

namespace kx {

namespace {
constexpr std::size_t kItemCapacity = 4;
}

IngamePlayerInventory::IngamePlayerInventory() {
    Items.reserve(kItemCapacity);
}

bool IngamePlayerInventory::Init(PlayerSide side, const std::string& playerId) {
    Side = side;
    PlayerId = playerId;
    return true;
}

bool IngamePlayerInventory::AddItem(std::unique_ptr<IngameItemSlot> item) {
    if (item == nullptr || HasItem(item->GetItemUID())) {
        return false;
    }
    Items.push_back(std::move(item));
    return true;
}

bool IngamePlayerInventory::AddSkill(std::unique_ptr<IngameSkillSlot> skill) {
    if (skill == nullptr || HasSkill(skill->SlotId)) {
        return false;
    }
    Skills.push_back(std::move(skill));
    return true;
}

IngameItemSlot* IngamePlayerInventory::FindItem(std::uint32_t itemUID) const {
    const std::int32_t index = IndexOfItem(itemUID);
    return index >= 0 ? Items[static_cast<std::size_t>(index)].get() : nullptr;
}

IngameSkillSlot* IngamePlayerInventory::FindSkill(std::uint32_t slotId) const {
    for (const auto& skill : Skills) {
        if (skill->SlotId == slotId) {
            return skill.get();
        }
    }
    return nullptr;
}

// The sign is tested first, so a negative index gives null and never reaches the cast to size_t.
IngameItemSlot* IngamePlayerInventory::GetItemAt(std::int32_t index) const {
    return index >= 0 && index < GetItemCount() ? Items[static_cast<std::size_t>(index)].get() : nullptr;
}

std::int32_t IngamePlayerInventory::IndexOfItem(std::uint32_t itemUID) const {
    for (std::size_t i = 0; i < Items.size(); ++i) {
        if (Items[i]->GetItemUID() == itemUID) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

// Slots are released before their list destroys them; Side and PlayerId keep their values until
// the next Init.
void IngamePlayerInventory::Release() {
    for (const auto& skill : Skills) {
        skill->Release();
    }
    Skills.clear();
    for (const auto& item : Items) {
        item->Release();
    }
    Items.clear();
}

}  // namespace kx
