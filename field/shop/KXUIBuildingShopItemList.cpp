/*
 * Lays out the strip of building cards with the ads slot beside it, feeds them prices and free
 * counts from the user data rules, and forwards presses to listeners. Build comes first, since the
 * other methods use its nodes; Initialize then makes the cards from the shop table and wires the
 * listeners. The ads result runs as a routine that holds a field input lock while pictures change
 * in the slot, then puts the slot back to its normal state.
 */
#include "field/shop/KXUIBuildingShopItemList.h"

#include <algorithm>
#include <cstdio>

#include "engine/Node.h"
#include "engine/ui/UIGrid.h"
#include "field/links/FieldInputLock.h"
#include "field/shop/KXUIBuildingShopItemObject.h"
#include "field/shop/KXUIBuildingShopItemObject_Ads.h"
#include "field/sound/SfxPost.h"
#include "foundation/singleton/SingletonHelper.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "tables/records/ShopRecords.h"

namespace kx {

namespace {

// The slot at -400 and the grid at -240 keep the 160 pitch of the cells, so six frames span 5 *
// 160 + 150 = 950, or 712.5 after scaling.
constexpr float kStripScale = 0.75f;

std::string ThreeDigits(size_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%03zu", value);
    return text;
}

}  // namespace

KXUIBuildingShopItemList* KXUIBuildingShopItemList::Build(engine::Node& parent) {
    engine::Node* node = parent.CreateChild("BuildingShopItemList");
    auto* list = node->AddComponent<KXUIBuildingShopItemList>();
    list->m_Strip = node->CreateChild("Strip");
    // The ad slot and five 150-wide cards 160 apart fit the 720-wide screen at three quarters.
    list->m_Strip->GetTransform().SetLocalScale({kStripScale, kStripScale, kStripScale});
    list->m_BuildingShopObject_Ads = KXUIBuildingShopItemObject_Ads::Build(*list->m_Strip);
    list->m_BuildingShopObject_Ads->GetTransform().SetLocalPosition({-400, 0, 0});
    engine::Node* grid = list->m_Strip->CreateChild("Items");
    grid->GetTransform().SetLocalPosition({-240, 0, 0});
    list->m_ItemListGrid = grid->AddComponent<engine::ui::UIGrid>();
    list->m_ItemListGrid->cellWidth = 160;
    list->m_ItemListGrid->cellHeight = 200;
    return list;
}

bool KXUIBuildingShopItemList::Initialize(std::function<void()> adsTake, std::function<void()> adsWatch,
                                          BuyListener buy) {
    adsTakeListener_ = std::move(adsTake);
    adsWatchListener_ = std::move(adsWatch);
    buyListener_ = std::move(buy);
    const auto* shops = SingletonHelper<KXShopCategory>::Instance();
    const KXShopData* shop = shops ? shops->GetByShopType(ShopType::Building) : nullptr;
    // Once items_ is filled, a later call replaces just the listeners and makes no second set of
    // cards.
    if (shop != nullptr && items_.empty()) {
        for (size_t i = 0; i < shop->ShopItemDatas.size(); ++i) {
            const KXShopItemData& data = *shop->ShopItemDatas[i];
            if (!data.IsUseable) {
                continue;
            }
            KXUIBuildingShopItemObject* item =
                KXUIBuildingShopItemObject::CreateSimple(m_ItemListGrid->GetNode());
            item->SetEventListener(
                [this](KXUIBuildingShopItemObject& pressed, uint32_t, uint32_t shopItemId) {
                    if (buyListener_) {
                        buyListener_(pressed, shopItemId);
                    }
                });
            // The name follows the table index, so a skipped entry leaves a gap: usable entries 0
            // and 2 become "002" and "004".
            item->GetNode().SetName(ThreeDigits(i + 2));
            items_.push_back(item);
            item->Set(shop->UID, data.UID, data.RewardID);
            if (i == 1) {
                item->AddTutorialFocusComponent(kTutorialFocusName);
            }
        }
        m_ItemListGrid->Reposition();
    }
    // The slot takes watch before take, the reverse of this method's parameters; both have the
    // same type, so the compiler would not notice a swap.
    m_BuildingShopObject_Ads->SetEventListener(
        [this] {
            if (adsWatchListener_) {
                adsWatchListener_();
            }
        },
        [this] {
            if (adsTakeListener_) {
                adsTakeListener_();
            }
        });
    return true;
}

// Switches the strip and not the list's own node, so PlayAdsResultDirect can still start its
// routine while the strip is hidden.
void KXUIBuildingShopItemList::ApplyShown() {
    m_Strip->GetTransform().SetLocalPosition({0, shown_ ? 0 : kHiddenOffsetY, 0});
    m_Strip->SetActive(shown_);
}

void KXUIBuildingShopItemList::Show() {
    if (!shown_) {
        shown_ = true;
        ApplyShown();
    }
}

void KXUIBuildingShopItemList::Hide() {
    if (shown_) {
        shown_ = false;
        ApplyShown();
    }
}

void KXUIBuildingShopItemList::ToggleShowHide() {
    shown_ = !shown_;
    ApplyShown();
}

// Applies the hidden state even if shown_ is already false, as right after Build, where Hide would
// leave the strip active.
void KXUIBuildingShopItemList::ForceHide() {
    shown_ = false;
    ApplyShown();
}

void KXUIBuildingShopItemList::UpdateUIState(int) {
    for (KXUIBuildingShopItemObject* item : items_) {
        item->SetPrice(LocalUserDataRules::GetBuildingShopPrice(item->ShopItemUID()));
        item->SetFreeCount(LocalUserDataRules::GetBuildingShopFreeCount(item->ShopItemUID()));
    }
    UpdateAdsItemObjectUIState();
}

void KXUIBuildingShopItemList::UpdateAdsItemObjectUIState() {
    m_BuildingShopObject_Ads->UpdateUIState();
}

engine::Vec3 KXUIBuildingShopItemList::GetAdsItemObjectWorldPos() const {
    return m_BuildingShopObject_Ads->GetDirectWorldPos();
}

void KXUIBuildingShopItemList::PlayAdsResultDirect(uint32_t wonBuildingId, uint32_t rewardDropId) {
    if (GetNode().IsActiveInHierarchy()) {
        StartRoutine(AdsResultDirect(wonBuildingId, rewardDropId));
    }
}

engine::Routine KXUIBuildingShopItemList::AdsResultDirect(uint32_t wonBuildingId, uint32_t rewardDropId) {
    FieldInputLock::Lock(kSpinLockName);
    m_BuildingShopObject_Ads->SettingBuildingIDLIst(rewardDropId);
    co_await engine::WaitEndOfFrame{};
    m_BuildingShopObject_Ads->SortBuildingShopAnimSpriteList(wonBuildingId);
    co_await Spin();
    // Ends the spin layout: the building now shown comes from the user data, not from the picture
    // the spin stopped on.
    UpdateAdsItemObjectUIState();
    SfxPost::Play(IngameSoundType::Field_BuildingShopAdsAnimResultBuilding);
    FieldInputLock::Unlock(kSpinLockName);
}

engine::Routine KXUIBuildingShopItemList::Spin() {
    KXUIBuildingShopItemObject_Ads& slot = *m_BuildingShopObject_Ads;
    slot.ReadyForAnimation();
    const size_t count = slot.GetCandidates().size();
    // Without candidates there is nothing to show, and both the step and the modulo below would
    // divide by zero.
    if (count == 0) {
        co_return;
    }
    const float step = 1.0f / static_cast<float>(count);
    const float total = m_BuildingShopAdsDirectTotalTime;
    float elapsed = 0;
    size_t index = 0;
    bool first = true;
    while (elapsed < total) {
        // The curve is read as a speed over the elapsed share of the spin. With 10 candidates step
        // is 0.1, so a value of 1 holds a picture for 0.1 s and 0.25 holds it for 0.4 s. The floor
        // of 0.01 keeps a curve that reaches zero from dividing by zero.
        const float k =
            std::max(m_BuildingShopAdsDirectCurve.Evaluate(std::min(elapsed / total, 1.0f)), 0.01f);
        if (!first) {
            SfxPost::Play(IngameSoundType::Field_BuildingShopAdsAnimChangeBuilding);
        }
        first = false;
        slot.SetActiveSprite(index);
        index = (index + 1) % count;
        co_await engine::WaitSeconds{step / k};
        co_await engine::WaitEndOfFrame{};
        // Counts the requested waits, not real time, so the end-of-frame waits make the spin last
        // a little longer than total.
        elapsed += step / k;
    }
}

void KXUIBuildingShopItemList::SetActive(bool active) {
    GetNode().SetActive(active);
}

}  // namespace kx
