/*
 * Fills an item icon and routes its taps. Create copies the template, Set stores the ids and the
 * input selection and draws picture and counts, and SetLock then applies the locked look. A tap
 * reads that stored state: it ends in an unlock toast when locked and in a selection request
 * otherwise. The input selection is a plain pointer that the icon does not own, and OnDestroy
 * drops it.
 */
#include "ingameui/parts/KXUIItemObject.h"

#include <string>

#include "boardview/views/BlockViewArt.h"
#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/nodes/TransformUtil.h"
#include "foundation/resources/ResourceCache.h"
#include "ingame/input/IngameInputSelection.h"
#include "ingameui/parts/ItemUnlockRule.h"
#include "popups/core/helper/PopupHelper.h"
#include "uikit/view/SpriteGrayScale.h"

namespace kx {
namespace {

void Show(const engine::Ref<engine::Node>& node, bool show) {
    if (engine::Node* target = node.Get()) {
        NodeUtil::SetActive(*target, show);
    }
}

// Whole number with thousands separators ("1,234").
std::string Grouped(std::int32_t value) {
    // Widened to 64 bits before the sign is flipped, because the lowest 32-bit value has no
    // positive counterpart in 32 bits.
    std::string digits = std::to_string(value < 0 ? -static_cast<std::int64_t>(value) : value);
    // Works from the right so that earlier insertions do not shift the later positions: "1234567"
    // becomes "1234,567" at 4 and then "1,234,567" at 1.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), ",");
    }
    return value < 0 ? "-" + digits : digits;
}

}  // namespace

// Gives null when the template does not load, the copy is not made or the copy has no
// KXUIItemObject, so callers have to check the result.
KXUIItemObject* KXUIItemObject::Create() {
    const engine::Node* prototype = ResourceCache::Load<engine::Node>(TemplatePath);
    engine::Node* node = prototype != nullptr ? NodeUtil::Instantiate(prototype) : nullptr;
    return node != nullptr ? node->GetComponent<KXUIItemObject>() : nullptr;
}

bool KXUIItemObject::Set(const std::string& playerId, std::uint32_t itemUID, std::uint32_t skillRefUID,
                         const std::string& atlasPath, const std::string& spriteName, std::int32_t count,
                         std::int32_t freeCount, IngameInputSelection* inputSelection) {
    playerId_ = playerId;
    itemUID_ = itemUID;
    skillRefUID_ = skillRefUID;
    inputSelection_ = inputSelection;
    // Only the flag is reset here. The lock sprite, the count group and the grey sprites change in
    // SetLock, so call that after Set.
    locked_ = false;
    if (engine::ui::UISprite* sprite = m_ItemSprite.Get()) {
        sprite->atlas = atlasPath.empty() ? nullptr : BlockViewArt::Atlas(atlasPath);
        sprite->spriteName = spriteName;
    }
    SetCount(count, freeCount);
    SetSelectSpriteAnim(false);
    Show(m_AddedBtnGroup, false);
    return true;
}

// Any free use replaces the count on screen: count 5 with freeCount 2 shows the free group and
// hides the count group, though the label is still set to "5". At freeCount 0 the groups swap.
void KXUIItemObject::SetCount(std::int32_t count, std::int32_t freeCount) {
    Show(m_FreeGroup, freeCount > 0);
    Show(m_CountGroup, freeCount < 1);
    if (engine::ui::UILabel* label = m_ItemCountLabel.Get()) {
        label->SetText(Grouped(count));
    }
}

void KXUIItemObject::SetLock(bool locked) {
    locked_ = locked;
    if (engine::ui::UISprite* lock = m_LockSprite.Get()) {
        NodeUtil::SetActive(lock->GetNode(), locked);
    }
    // A separate node from the m_CountGroup and m_FreeGroup that SetCount switches, so locking and
    // counting do not overwrite each other's visibility.
    Show(m_CountShowGroup, !locked);
    for (const auto& sprite : m_GraySpriteList) {
        if (sprite) {
            SpriteGrayScale::Set(*sprite, locked);
        }
    }
}

void KXUIItemObject::SetName(const std::string& name) {
    GetNode().SetName(name);
}

void KXUIItemObject::SetTutorialFocusName(const std::string& name) {
    if (KXTutorialFocusObject* focus = m_TutorialFocusObject.Get()) {
        focus->m_FocusObjectName = name;
        return;
    }
    // Without a focus object yet, the name is set through the node and the component is fetched
    // afterwards, so that later calls can write to it directly.
    KXTutorialFocusObject::SetFocusName(GetNode(), name);
    m_TutorialFocusObject = GetNode().GetComponent<KXTutorialFocusObject>();
}

const std::string& KXUIItemObject::GetTutorialFocusName() const {
    return KXTutorialFocusObject::FocusNameOf(GetNode());
}

void KXUIItemObject::SetUserSelectModeFlag(bool selected) {
    selectMode_ = selected;
    // The flag and the sprite move together here, whereas calling SetSelectSpriteAnim alone
    // changes the picture and leaves the flag as it was.
    SetSelectSpriteAnim(selected);
}

void KXUIItemObject::SetSelectSpriteAnim(bool play) {
    if (engine::ui::UISprite* select = m_SelectSprite.Get()) {
        select->SetEnabled(play);
    }
}

void KXUIItemObject::SetActive(bool active) {
    NodeUtil::SetActive(GetNode(), active);
}

void KXUIItemObject::SetParent(engine::Node* parent) {
    if (parent != nullptr) {
        TransformUtil::AttachChild(&parent->GetTransform(), &GetNode().GetTransform());
    }
}

void KXUIItemObject::OnClickItemIcon() {
    // Without an input selection even a locked icon stays silent. The lock test comes before
    // SelectItem, so a locked item is not passed on.
    if (inputSelection_ == nullptr) {
        return;
    }
    if (locked_) {
        // The toast gets one more than StartLevel: a start level of 9 is announced as 10.
        PopupHelper::ShowItemUnlockLevelToast(ItemUnlockRule::StartLevel(itemUID_) + 1);
        return;
    }
    inputSelection_->SelectItem(itemUID_);
}

void KXUIItemObject::RemapReferences(const engine::CloneMap& map) {
    m_LockSprite = map.Remap(m_LockSprite);
    m_ItemSprite = map.Remap(m_ItemSprite);
    m_SelectSprite = map.Remap(m_SelectSprite);
    m_CountGroup = map.Remap(m_CountGroup);
    m_ItemCountLabel = map.Remap(m_ItemCountLabel);
    m_FreeGroup = map.Remap(m_FreeGroup);
    m_CountShowGroup = map.Remap(m_CountShowGroup);
    m_AddedBtnGroup = map.Remap(m_AddedBtnGroup);
    m_TutorialFocusObject = map.Remap(m_TutorialFocusObject);
    for (auto& sprite : m_GraySpriteList) {
        sprite = map.Remap(sprite);
    }
}

}  // namespace kx
