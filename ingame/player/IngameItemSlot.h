#pragma once

#include <cstdint>
#include <string>

namespace kx {

class KXItemData_Consume;

// One consumable item the player brought into the stage. Free items (handed out by a stage-start tutorial)
// are used before owned ones, so only owned uses reach the player's saved data.
class IngameItemSlot {
public:
    const KXItemData_Consume* Item = nullptr;
    std::int32_t OwnedCount = 0;
    std::int32_t FreeCount = 0;

    // False when the item table has no consumable row of that UID.
    bool Init(std::uint32_t itemUID, std::int32_t count);
    void Release();

    // Answer 0 or empty while the slot has no row.
    std::uint32_t GetItemUID() const;
    std::uint32_t GetSkillRefUID() const;
    const std::string& GetIconAtlas() const;
    const std::string& GetIconSprite() const;

    std::int32_t GetTotalCount() const { return OwnedCount + FreeCount; }
    void UseOne();
    void AddBought(std::int32_t count);
};

}  // namespace kx
