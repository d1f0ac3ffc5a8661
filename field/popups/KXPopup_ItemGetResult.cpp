#include "field/popups/KXPopup_ItemGetResult.h"

#include "app/core/GameConstants.h"
#include "app/core/messages/UpdateUIAllByRewardMessage.h"
#include "engine/CloneMap.h"
#include "field/goods/KXUIGoodsInfo.h"
#include "foundation/messaging/MessagePost.h"
#include "foundation/singleton/SingletonHelper.h"
#include "tables/records/ItemRecords.h"

namespace kx {

namespace {

const KXItemData* FindItem(uint32_t itemId) {
    const auto* items = SingletonHelper<KXItemCategory>::Instance();
    return items ? items->GetItemByUID(itemId) : nullptr;
}

std::string IconOf(const ItemGetDisplayEntry& entry, const KXItemData& item) {
    return entry.iconSpriteOverride.empty() ? item.IconSprite : entry.iconSpriteOverride;
}

}  // namespace

void KXPopup_ItemGetResult::FlyGoods(const KXUIRewardItemIcon& icon) {
    const engine::Vec3 from = icon.GetTransform().GetPosition();
    if (icon.GetItemId() == GameConstants::GoldItemUID) {
        KXUIGoodsInfo::PlayGoldDirect(from, icon.GetCount(), kGoldFlySeconds, [] {});
    } else if (icon.GetItemId() == GameConstants::MaterialItemUID) {
        KXUIGoodsInfo::PlayMaterialDirect(from, icon.GetCount(), kMaterialFlySeconds, [] {});
    }
}

bool KXPopup_ItemGetResult::CanAcceptData(const PopupData* data) {
    return dynamic_cast<const ItemGetResultData*>(data) != nullptr;
}

bool KXPopup_ItemGetResult::OnShow(PopupData&) {
    data_ = std::dynamic_pointer_cast<ItemGetResultData>(GetPopupData());
    if (!data_) {
        return false;
    }
    const KXItemData* item = FindItem(data_->entry.itemId);
    if (item == nullptr) {
        return true;
    }
    if (auto* name = m_ItemNameLabel.Get()) {
        name->SetText(item->Name);
    }
    if (auto* description = m_ItemDescLabel.Get()) {
        description->SetText(item->Description);
        description->GetNode().SetActive(!item->Description.empty());
    }
    if (auto* icon = m_RewardIcon.Get()) {
        icon->Set(IconOf(data_->entry, *item), data_->entry.itemId, data_->entry.count);
    }
    return true;
}

void KXPopup_ItemGetResult::OnHide() {
    if (const KXUIRewardItemIcon* icon = m_RewardIcon.Get()) {
        FlyGoods(*icon);
    }
    if (data_ && data_->refreshAfterHide) {
        MessagePost::Post(std::make_shared<UpdateUIAllByRewardMessage>());
    }
    data_.reset();
}

void KXPopup_ItemGetResult::RemapReferences(const engine::CloneMap& map) {
    KXPopupObject::RemapReferences(map);
    m_ItemNameLabel = map.Remap(m_ItemNameLabel);
    m_ItemDescLabel = map.Remap(m_ItemDescLabel);
    m_RewardIcon = map.Remap(m_RewardIcon);
}

bool KXPopup_ItemListGetResult::CanAcceptData(const PopupData* data) {
    return dynamic_cast<const ItemListGetResultData*>(data) != nullptr;
}

bool KXPopup_ItemListGetResult::OnShow(PopupData&) {
    data_ = std::dynamic_pointer_cast<ItemListGetResultData>(GetPopupData());
    if (!data_) {
        return false;
    }
    if (auto* name = m_ItemNameLabel.Get()) {
        name->SetText(data_->title);
    }
    for (const auto& ref : m_RewardItemIconList) {
        if (KXUIRewardItemIcon* icon = ref.Get()) {
            icon->Clear();
            icon->GetNode().SetActive(false);
        }
    }
    const size_t count = std::min(data_->entries.size(), m_RewardItemIconList.size());
    for (size_t i = 0; i < count; ++i) {
        const ItemGetDisplayEntry& entry = data_->entries[i];
        const KXItemData* item = FindItem(entry.itemId);
        KXUIRewardItemIcon* icon = m_RewardItemIconList[i].Get();
        if (item == nullptr || icon == nullptr) {
            break;
        }
        icon->GetNode().SetActive(true);
        icon->Set(IconOf(entry, *item), entry.itemId, entry.count);
    }
    return true;
}

void KXPopup_ItemListGetResult::OnHide() {
    for (const auto& ref : m_RewardItemIconList) {
        if (KXUIRewardItemIcon* icon = ref.Get(); icon && icon->GetItemId() != 0) {
            KXPopup_ItemGetResult::FlyGoods(*icon);
            icon->Clear();
        }
    }
    data_.reset();
}

void KXPopup_ItemListGetResult::RemapReferences(const engine::CloneMap& map) {
    KXPopupObject::RemapReferences(map);
    m_ItemNameLabel = map.Remap(m_ItemNameLabel);
    for (auto& icon : m_RewardItemIconList) {
        icon = map.Remap(icon);
    }
}

}  // namespace kx
