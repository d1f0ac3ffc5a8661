/*
 * Runs two result popups, one for a single item and one for a list, which share the code that
 * fills an icon and the code that sends goods flying. Each fills its icons in OnShow and reads
 * them again in OnHide, so the icons themselves carry item and count between the two. The single
 * form creates its icon in OnInitialize, while the list form uses the icons of its template and
 * recentres those it needs.
 */
#include "field/popups/KXPopup_ItemGetResult.h"

#include "app/core/GameConstants.h"
#include "app/core/messages/UpdateUIAllByRewardMessage.h"
#include "engine/CloneMap.h"
#include "field/goods/KXUIGoodsInfo.h"
#include "foundation/display/UIDisplayUtil.h"
#include "foundation/messaging/MessagePost.h"
#include "foundation/singleton/SingletonHelper.h"
#include "tables/records/ItemRecords.h"

namespace kx {

namespace {

// Gives null when there is no item category instance, so callers need just one check for a missing
// table and a missing item.
const KXItemData* FindItem(uint32_t itemId) {
    const auto* items = SingletonHelper<KXItemCategory>::Instance();
    return items ? items->GetItemByUID(itemId) : nullptr;
}

void PlaySound(const engine::Ref<KXUISound>& sound) {
    if (KXUISound* player = sound.Get()) {
        player->Play();
    }
}

}  // namespace

// Acts on gold and material only; any other item stays where it is. It reads item, count and
// position from the icon, so it has to run before the icon is cleared.
void KXPopup_ItemGetResult::FlyGoods(const KXUIRewardItemIcon& icon) {
    if (icon.GetItemId() == GameConstants::GoldItemUID) {
        KXUIGoodsInfo::PlayGoldDirect(icon.GetTransform().GetPosition(), icon.GetCount(), kGoldFlySeconds,
                                      [] {});
    } else if (icon.GetItemId() == GameConstants::MaterialItemUID) {
        const engine::ui::UISprite* picture = icon.m_IconSprite.Get();
        const engine::Vec3 from =
            picture != nullptr ? picture->GetTransform().GetPosition() : icon.GetTransform().GetPosition();
        KXUIGoodsInfo::PlayMaterialDirect(from, icon.GetCount(), kMaterialFlySeconds, [] {});
    }
}

bool KXPopup_ItemGetResult::SetIconFromEntry(KXUIRewardItemIcon& icon, const ItemGetDisplayEntry& entry) {
    // The lookup comes before any change, so on false the icon is exactly as it was.
    const KXItemData* item = FindItem(entry.itemId);
    if (item == nullptr) {
        return false;
    }
    // Atlas and sprite are overridden separately: an entry that names only a sprite still takes
    // its atlas from the item.
    const std::string& atlas = entry.iconAtlasOverride.empty() ? item->IconAtlas : entry.iconAtlasOverride;
    const std::string& sprite =
        entry.iconSpriteOverride.empty() ? item->IconSprite : entry.iconSpriteOverride;
    icon.Set(atlas, sprite, entry.itemId, entry.count);
    icon.SetScale(1);
    return true;
}

bool KXPopup_ItemGetResult::OnInitialize() {
    KXUIRewardItemIcon* icon = KXUIRewardItemIcon::Create();
    if (icon == nullptr) {
        return false;
    }
    // Without a parent in the template the icon hangs directly under the popup's own node.
    icon->SetParent(m_RewadItemIconParent.Get() != nullptr ? m_RewadItemIconParent.Get() : &GetNode());
    icon->SetActive(true);
    // Captured while the label still has its initial look. OnShow may apply an entry's own style,
    // and this copy is what brings the initial one back for the next entry without a style.
    if (const engine::ui::UILabel* count = icon->m_CountLabel.Get()) {
        defaultCountStyle_ = UIDisplayUtil::CaptureLabelStyle(*count);
    }
    rewardIcon_ = icon;
    return true;
}

bool KXPopup_ItemGetResult::CanAcceptData(const PopupData* data) {
    return dynamic_cast<const ItemGetResultData*>(data) != nullptr;
}

bool KXPopup_ItemGetResult::OnShow(PopupData&) {
    data_ = std::dynamic_pointer_cast<ItemGetResultData>(GetPopupData());
    if (!data_) {
        return false;
    }
    PlaySound(m_Sound);
    const KXItemData* item = FindItem(data_->entry.itemId);
    // An item missing from the table does not refuse the popup; the show succeeds without filling
    // labels or icon.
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
    if (KXUIRewardItemIcon* icon = rewardIcon_.Get()) {
        SetIconFromEntry(*icon, data_->entry);
        if (auto* count = icon->m_CountLabel.Get()) {
            UIDisplayUtil::ApplyLabelStyle(*count, data_->entry.countLabelStyle.value_or(defaultCountStyle_));
        }
    }
    return true;
}

void KXPopup_ItemGetResult::OnHide() {
    // The goods start flying before the refresh message is posted, and the data is released last
    // because its flag decides whether to post.
    if (const KXUIRewardItemIcon* icon = rewardIcon_.Get()) {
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
    m_RewadItemIconParent = map.Remap(m_RewadItemIconParent);
    m_Sound = map.Remap(m_Sound);
    // Remapped like the template settings, although it is set in code, so that a copied popup does
    // not keep using the source's icon.
    rewardIcon_ = map.Remap(rewardIcon_);
}

bool KXPopup_ItemListGetResult::CanAcceptData(const PopupData* data) {
    return dynamic_cast<const ItemListGetResultData*>(data) != nullptr;
}

bool KXPopup_ItemListGetResult::OnShow(PopupData&) {
    data_ = std::dynamic_pointer_cast<ItemListGetResultData>(GetPopupData());
    if (!data_) {
        return false;
    }
    PlaySound(m_Sound);
    if (auto* description = m_ItemDescLabel.Get()) {
        description->GetNode().SetActive(false);
    }
    if (auto* name = m_ItemNameLabel.Get()) {
        name->SetText(data_->title);
    }
    // Every icon is emptied first, so that one filled by an earlier, longer list neither shows nor
    // flies its old item.
    for (const auto& ref : m_RewardItemIconList) {
        if (KXUIRewardItemIcon* icon = ref.Get()) {
            icon->Clear();
            icon->SetActive(false);
        }
    }
    // Entries beyond the number of icons are not shown: 8 entries on 6 icons fill 6.
    const size_t count = std::min(data_->entries.size(), m_RewardItemIconList.size());
    size_t shown = 0;
    for (size_t i = 0; i < count; ++i) {
        KXUIRewardItemIcon* icon = m_RewardItemIconList[i].Get();
        // Stopping at the first failure, instead of skipping it, keeps the shown icons in an
        // unbroken run from index 0, which CentreShownIcons relies on.
        if (icon == nullptr || !KXPopup_ItemGetResult::SetIconFromEntry(*icon, data_->entries[i])) {
            break;
        }
        icon->SetActive(true);
        ++shown;
    }
    CentreShownIcons(shown);
    return true;
}

// The template lines the icons up from the left at a fixed pitch; the shown ones are centred in the window
// at that pitch, so two rewards do not sit at one side.
void KXPopup_ItemListGetResult::CentreShownIcons(size_t shown) {
    // The pitch is the distance between the first two icons, so both must exist.
    if (shown == 0 || m_RewardItemIconList.size() < 2 || m_RewardItemIconList[0].Get() == nullptr ||
        m_RewardItemIconList[1].Get() == nullptr) {
        return;
    }
    // Read a single time, because the loop below moves these icons; a second reading would take
    // the centred places for the template's.
    if (!slotsRead_) {
        slotsRead_ = true;
        firstSlot_ = m_RewardItemIconList[0].Get()->GetTransform().GetLocalPosition();
        pitch_ = m_RewardItemIconList[1].Get()->GetTransform().GetLocalPosition().x - firstSlot_.x;
    }
    // With a first slot at -200, a pitch of 100 and 5 icons, the middle is -200 + 100 * 4 * 0.5 =
    // 0. Two shown icons get offsets of -0.5 and 0.5 and so sit at -50 and 50.
    const float middle = firstSlot_.x + pitch_ * static_cast<float>(m_RewardItemIconList.size() - 1) * 0.5f;
    for (size_t i = 0; i < shown; ++i) {
        if (KXUIRewardItemIcon* icon = m_RewardItemIconList[i].Get()) {
            const float offset = static_cast<float>(i) - static_cast<float>(shown - 1) * 0.5f;
            icon->GetTransform().SetLocalPosition({middle + pitch_ * offset, firstSlot_.y, firstSlot_.z});
        }
    }
}

void KXPopup_ItemListGetResult::OnHide() {
    for (const auto& ref : m_RewardItemIconList) {
        // An item id of 0 marks an icon that was not filled. Clearing after the flight resets the
        // rest, so another hide does not send the same goods again.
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
    m_ItemDescLabel = map.Remap(m_ItemDescLabel);
    m_Sound = map.Remap(m_Sound);
    for (auto& icon : m_RewardItemIconList) {
        icon = map.Remap(icon);
    }
}

}  // namespace kx
