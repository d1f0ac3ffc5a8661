/*
 * Shows one player's items as a centred row of icons and answers lookups by item or skill id.
 * InitActor stores the inventory and Initialize builds the icons from it, so InitActor has to come
 * first. Icons are kept in itemIcons_ and reused; those not needed are hidden, and lookups skip
 * them. Counts and select flags are later passed on to the icons by item id.
 */
#include "ingameui/parts/KXUIActorObject.h"

#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/nodes/TransformUtil.h"
#include "ingame/player/IngamePlayerInventory.h"
#include "ingameui/parts/ItemUnlockRule.h"
#include "ingameui/parts/KXUIItemObject.h"

namespace kx {

// Copies side and id out of the inventory, because the manager still matches a panel by side after
// its stage is over. The icons are left alone until Initialize runs.
void KXUIActorObject::InitActor(const IngamePlayerInventory* inventory) {
    inventory_ = inventory;
    side_ = inventory != nullptr ? inventory->Side : PlayerSide::Me;
    playerId_ = inventory != nullptr ? inventory->PlayerId : std::string{};
}

bool KXUIActorObject::Initialize(IngameInputSelection* inputSelection, IngameSessionInfo* session,
                                 IngamePlayerManager* players) {
    inputSelection_ = inputSelection;
    session_ = session;
    players_ = players;
    BuildItemIcons();
    SetConsumeIconPanelDepth(false);
    SetActiveIconGroup(true);
    return true;
}

// Adds only the icons still lacking, hides all of them, then fills and shows one for each slot
// that has an item.
void KXUIActorObject::BuildItemIcons() {
    engine::Node* parent = m_ItemIconParent.Get();
    if (parent == nullptr) {
        return;
    }
    const int slots = inventory_ != nullptr ? inventory_->GetItemCount() : 0;
    const int shown = slots < kMaxItemIcons ? slots : kMaxItemIcons;
    for (int made = 1; static_cast<int>(itemIcons_.size()) < shown; ++made) {
        KXUIItemObject* icon = KXUIItemObject::Create();
        if (icon == nullptr) {
            // Without this exit the loop would never end, as the list stops growing when no icon
            // can be made.
            break;
        }
        icon->SetParent(parent);
        icon->SetTutorialFocusName("Item" + std::to_string(made));
        itemIcons_.emplace_back(icon);
    }
    // Clears what the last build showed: going from three items to one, the second and third icons
    // stay hidden.
    for (const auto& icon : itemIcons_) {
        if (icon) {
            icon->SetActive(false);
        }
    }
    // Creation may have stopped early, so the row is laid out for the icons that exist. With no
    // inventory this is 0 and the loop below never touches inventory_.
    const int built = shown < GetItemIconCount() ? shown : GetItemIconCount();
    // Centres the row on the parent: three icons sit at -150, 0 and 150, two at -75 and 75.
    const float left = -(static_cast<float>(built) - 1) * kItemIconSpacing * 0.5f;
    for (int a = 0; a < built; ++a) {
        const IngameItemSlot* slot = inventory_->GetItemAt(a);
        KXUIItemObject* icon = itemIcons_[static_cast<std::size_t>(a)].Get();
        if (slot == nullptr || icon == nullptr) {
            // The position is not closed up, so a missing slot leaves a gap in the row.
            continue;
        }
        icon->SetName("UIItemObject_" + std::to_string(a));
        icon->SetTutorialFocusName("UIItemObject_" + std::to_string(slot->GetItemUID()));
        icon->SetActive(true);
        icon->Set(inventory_->PlayerId, slot->GetItemUID(), slot->GetSkillRefUID(), slot->GetIconAtlas(),
                  slot->GetIconSprite(), slot->GetTotalCount(), slot->FreeCount, inputSelection_);
        // The unlock rule is asked only for the Me side; icons of another side are never locked
        // here.
        icon->SetLock(inventory_->Side == PlayerSide::Me && ItemUnlockRule::IsLocked(slot->GetItemUID()));
        icon->GetNode().GetTransform().SetLocalPosition(
            {left + kItemIconSpacing * static_cast<float>(a), 0, 0});
    }
}

// Hidden icons are passed over because they still carry the item id of an earlier build.
KXUIItemObject* KXUIActorObject::FindItemIcon(std::uint32_t itemUID) const {
    for (const auto& icon : itemIcons_) {
        if (icon && icon->GetNode().IsActiveSelf() && icon->ItemID() == itemUID) {
            return icon.Get();
        }
    }
    return nullptr;
}

void KXUIActorObject::SetItemCountByID(std::uint32_t itemUID, std::int32_t count, std::int32_t freeCount) {
    if (KXUIItemObject* icon = FindItemIcon(itemUID)) {
        icon->SetCount(count, freeCount);
    }
}

// Sets the flag on the matching icon and clears it on the others, so passing an id that no icon
// has ends the mode everywhere.
void KXUIActorObject::SetUserSelectModeFlag(std::uint32_t itemUID) {
    for (const auto& icon : itemIcons_) {
        if (icon) {
            icon->SetUserSelectModeFlag(icon->ItemID() == itemUID);
        }
    }
}

// World position of the item's icon, or a default vector when no shown icon has the item.
engine::Vec3 KXUIActorObject::GetCenterItemIconObjectWorldPosByItemUID(std::uint32_t itemUID) const {
    const KXUIItemObject* icon = FindItemIcon(itemUID);
    return icon != nullptr ? icon->GetNode().GetTransform().GetPosition() : engine::Vec3{};
}

engine::Vec3 KXUIActorObject::GetCenterItemIconObjectWorldPosBySKillRefUID(std::uint32_t skillRefUID) const {
    for (const auto& icon : itemIcons_) {
        if (icon && icon->GetNode().IsActiveSelf() && icon->SkilLRefID() == skillRefUID) {
            return icon->GetNode().GetTransform().GetPosition();
        }
    }
    return {};
}

void KXUIActorObject::SetConsumeIconPanelDepth(bool high) {
    if (engine::ui::UIPanel* panel = m_IconPanel.Get()) {
        // The raised depth is 100 above the normal one, which is also the depth the template
        // starts with.
        panel->SetDepth(high ? 104 : 4);
    }
}

void KXUIActorObject::SetActiveIconGroup(bool active) {
    if (engine::Node* group = m_IconGroup.Get()) {
        NodeUtil::SetActive(*group, active);
    }
}

void KXUIActorObject::SetActive(bool active) {
    NodeUtil::SetActive(GetNode(), active);
}

void KXUIActorObject::SetParent(engine::Node* parent) {
    if (parent != nullptr) {
        TransformUtil::AttachChild(&parent->GetTransform(), &GetNode().GetTransform());
    }
}

void KXUIActorObject::OnDestroy() {
    inputSelection_ = nullptr;
    session_ = nullptr;
    players_ = nullptr;
    inventory_ = nullptr;
    itemIcons_.clear();
}

// Only the references filled in by the template builder are remapped; the icon list is empty in
// the template and filled by Initialize.
void KXUIActorObject::RemapReferences(const engine::CloneMap& map) {
    m_IconPanel = map.Remap(m_IconPanel);
    m_ItemIconParent = map.Remap(m_ItemIconParent);
    m_IconGroup = map.Remap(m_IconGroup);
}

}  // namespace kx
