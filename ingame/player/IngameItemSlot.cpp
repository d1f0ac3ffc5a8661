/*
 * Binds a slot to a consumable row borrowed from the item table and counts its free and owned uses
 * separately.
 */
#include "ingame/player/IngameItemSlot.h"

#include "foundation/singleton/SingletonHelper.h"
#include "tables/records/ItemRecords.h"

namespace kx {

namespace {
// The text getters return references, so the empty answer needs a string that outlives the call.
const std::string kNoText;
}

bool IngameItemSlot::Init(std::uint32_t itemUID, std::int32_t count) {
    const KXItemCategory* items = SingletonHelper<KXItemCategory>::Instance();
    const KXItemData* row = items != nullptr ? items->GetItemByUID(itemUID) : nullptr;
    if (row == nullptr) {
        return false;
    }
    // The cast gives null for a row of another item kind, which leaves the slot without a row.
    Item = dynamic_cast<const KXItemData_Consume*>(row);
    if (Item == nullptr) {
        return false;
    }
    // Reached only once a row is bound, so a failed Init leaves the owned count as it was.
    OwnedCount = count;
    return true;
}

void IngameItemSlot::Release() {
    FreeCount = 0;
    Item = nullptr;
}

std::uint32_t IngameItemSlot::GetItemUID() const {
    return Item != nullptr ? Item->UID : 0;
}

std::uint32_t IngameItemSlot::GetSkillRefUID() const {
    return Item != nullptr ? Item->SkillRefUID : 0;
}

const std::string& IngameItemSlot::GetIconAtlas() const {
    return Item != nullptr ? Item->IconAtlas : kNoText;
}

const std::string& IngameItemSlot::GetIconSprite() const {
    return Item != nullptr ? Item->IconSprite : kNoText;
}

void IngameItemSlot::UseOne() {
    // With 3 owned and 1 free, the first use leaves 3 and 0, the second 2 and 0. At 0 and 0
    // nothing changes.
    if (FreeCount < 1) {
        if (GetTotalCount() >= 1) {
            OwnedCount = GetTotalCount() - 1;
        }
    } else {
        --FreeCount;
    }
}

// Bought items join the owned ones; free items stay free so they are still used first.
void IngameItemSlot::AddBought(std::int32_t count) {
    OwnedCount += count;
}

}  // namespace kx
