/*
 * Fills an offer cell from a record plus the shop, reward and item tables, and reports taps with
 * the shop and item UIDs of that record. Set is the entry point: it stores the record in data_,
 * writes the price and name, and then has the picture, bundle background and reward icons set by
 * one helper each. The reward icons are cleared on every Set, so a cell can be filled again with
 * another offer. The price comes from the record, while the name and pictures are looked up in the
 * tables.
 */
#include "platform/shop/KXUIInAppShopItemObject.h"

#include <algorithm>
#include <vector>

#include "app/core/GameConstants.h"
#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "engine/TemplateRegistry.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIAtlas.h"
#include "foundation/display/UIDisplayUtil.h"
#include "foundation/resources/ResourceCache.h"
#include "foundation/singleton/SingletonHelper.h"
#include "tables/records/ItemRecords.h"
#include "tables/records/RewardDropRecords.h"
#include "tables/records/ShopRecords.h"

namespace kx {

namespace {

// Null when the reward table is missing or does not know the reward.
const KXRewardDropBase* FindDrop(uint32_t rewardId) {
    const auto* drops = SingletonHelper<KXRewardDropCategory>::Instance();
    return drops == nullptr ? nullptr : drops->GetByID(rewardId);
}

}  // namespace

// Null when no template is registered under the path; nothing is instantiated then.
KXUIInAppShopItemObject* KXUIInAppShopItemObject::Create(const char* path, engine::Node* parent) {
    const engine::Node* prototype = engine::TemplateRegistry::Get(path);
    if (prototype == nullptr) {
        return nullptr;
    }
    engine::Node* node = engine::Node::Instantiate(*prototype, parent);
    return node->GetComponent<KXUIInAppShopItemObject>();
}

// Up to three icons share one centred row: x is -152, -56 and 40, at y -32. With more, rows of
// three are used: of 5 icons, index 4 is row 1, column 1, so (-56, -46). There are two row
// heights, which gives six separate places.
engine::Vec3 KXUIInAppShopItemObject::RewardIconPosition(int index, int shownCount) {
    constexpr int kPerRow = 3;
    constexpr float kLeft = -152;
    constexpr float kSpacing = 96;
    if (shownCount <= kPerRow) {
        return {kLeft + kSpacing * static_cast<float>(index), -32, 0};
    }
    const int row = index / kPerRow;
    return {kLeft + kSpacing * static_cast<float>(index % kPerRow), row == 0 ? -10.0f : -46.0f, 0};
}

void KXUIInAppShopItemObject::Awake() {
    if (UIButton* button = m_Button.Get()) {
        engine::ui::EventDelegate::Add(button->onClick, "OnClickEnter", [this] { OnClickEnter(); });
    }
}

// Does not touch the cell's active flag; callers show or hide it themselves, before or after this
// call.
void KXUIInAppShopItemObject::Set(const ItemData& data) {
    data_ = data;
    if (auto* price = m_PriceLabel.Get()) {
        price->SetText(data.PriceText);
    }
    const auto* shops = SingletonHelper<KXShopCategory>::Instance();
    const KXShopItemData* item =
        shops == nullptr ? nullptr : shops->GetShopItemDataByItemUID(data.ShopItemUID);
    if (auto* name = m_DisplayLabel.Get()) {
        name->SetText(item == nullptr ? "" : item->Name);
    }
    if (auto* group = m_MostPopularGroup.Get()) {
        group->SetActive(data.ShopStickerType == ShopStickerType::MostPopular);
    }
    if (auto* group = m_BestValueGroup.Get()) {
        group->SetActive(data.ShopStickerType == ShopStickerType::Bestvalue);
    }
    SetMainIcon(data.RewardID);
    SetBundleBackground(data.ShopItemUID);
    SetRewardItems(data.RewardID);
}

void KXUIInAppShopItemObject::SetMainIcon(uint32_t rewardId) {
    engine::ui::UISprite* icon = m_MainIconSprite.Get();
    const KXRewardDropBase* drop = FindDrop(rewardId);
    // A reward that is not found leaves the previous picture in place.
    if (icon == nullptr || drop == nullptr) {
        return;
    }
    icon->atlas =
        drop->IconAtlas.empty() ? nullptr : ResourceCache::Load<engine::ui::UIAtlas>(drop->IconAtlas);
    icon->spriteName = drop->IconSprite;
    // Comes after the atlas and sprite name are set, since the size is taken from the picture.
    icon->MakePixelPerfect();
}

// The item's position in BundleItemUIDs selects the background: the third UID there shows index 2.
// An item not listed shows index 0, and a position past the end of the container shows none.
void KXUIInAppShopItemObject::SetBundleBackground(uint32_t shopItemUid) {
    const std::vector<uint32_t>& bundles = GameConstants::BundleItemUIDs;
    const auto found = std::find(bundles.begin(), bundles.end(), shopItemUid);
    const size_t shown = found == bundles.end() ? 0 : static_cast<size_t>(found - bundles.begin());
    for (size_t i = 0; i < m_BundleBGContainer.size(); ++i) {
        if (engine::Node* background = m_BundleBGContainer[i].Get()) {
            background->SetActive(i == shown);
        }
    }
}

void KXUIInAppShopItemObject::SetRewardItems(uint32_t rewardId) {
    for (const auto& ref : m_GoldShopReawrdItemList) {
        if (KXUIGoldShopRewardItemObject* icon = ref.Get()) {
            icon->Clear();
        }
    }
    // Only a reward of the assign kind lists its items here; for any other kind the cast gives
    // null and the icons stay cleared.
    const auto* drop = dynamic_cast<const KXRewardDropAssign*>(FindDrop(rewardId));
    const auto* items = SingletonHelper<KXItemCategory>::Instance();
    if (drop == nullptr || items == nullptr) {
        return;
    }
    // Groups beyond the number of icons are not shown.
    const size_t count = std::min(drop->Datas.size(), m_GoldShopReawrdItemList.size());
    for (size_t i = 0; i < count; ++i) {
        KXUIGoldShopRewardItemObject* icon = m_GoldShopReawrdItemList[i].Get();
        const auto& group = drop->Datas[i];
        if (icon == nullptr || group == nullptr || group->Datas.empty() || group->Datas.front() == nullptr) {
            continue;
        }
        // Each group is represented by its first entry and that entry's MinCount.
        const KXRewardDropAssignItem& entry = *group->Datas.front();
        const KXItemData* item = items->GetItemByUID(entry.ItemRefUID);
        if (item == nullptr) {
            continue;
        }
        const std::string countText = entry.ItemRefUID == GameConstants::GoldItemUID
                                          ? UIDisplayUtil::FormatNumber(entry.MinCount)
                                          : std::to_string(entry.MinCount);
        icon->Set(item->IconAtlas, item->IconSprite, countText, entry.ItemRefUID, entry.MinCount);
    }
    // Skipped groups leave hidden icons between filled ones, so the visible ones are gathered and
    // placed without gaps: if only icons 0 and 2 were filled, they take places 0 and 1.
    std::vector<KXUIGoldShopRewardItemObject*> shown;
    for (const auto& ref : m_GoldShopReawrdItemList) {
        // Tests the icon's own flag, so the layout also works while the cell around it is still
        // hidden, as when the result popup fills a cell before showing it.
        if (ref.Get() != nullptr && ref.Get()->GetNode().IsActiveSelf()) {
            shown.push_back(ref.Get());
        }
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        shown[i]->GetTransform().SetLocalPosition(
            RewardIconPosition(static_cast<int>(i), static_cast<int>(shown.size())));
    }
}

void KXUIInAppShopItemObject::SetActive(bool active) {
    GetNode().SetActive(active);
}

// Reports the cell's own flag, whatever the state of its parents.
bool KXUIInAppShopItemObject::GetActive() const {
    return GetNode().IsActiveSelf();
}

void KXUIInAppShopItemObject::OnClickEnter() {
    // Without a listener a tap does nothing.
    if (m_fnClick) {
        m_fnClick(data_.ShopUID, data_.ShopItemUID);
    }
}

void KXUIInAppShopItemObject::RemapReferences(const engine::CloneMap& map) {
    m_PriceLabel = map.Remap(m_PriceLabel);
    m_DisplayLabel = map.Remap(m_DisplayLabel);
    m_BestValueGroup = map.Remap(m_BestValueGroup);
    m_MostPopularGroup = map.Remap(m_MostPopularGroup);
    m_MainIconSprite = map.Remap(m_MainIconSprite);
    // The containers are remapped element by element, so a clone changes its own backgrounds and
    // icons and not those of its template.
    for (auto& background : m_BundleBGContainer) {
        background = map.Remap(background);
    }
    for (auto& icon : m_GoldShopReawrdItemList) {
        icon = map.Remap(icon);
    }
    m_Button = map.Remap(m_Button);
}

}  // namespace kx
