/*
 * Runs the ads slot, which shows one of three groups: the ad sign or cooldown, a building waiting
 * to be taken, or the spinning pictures. UpdateUIState picks between the first two from the user
 * data, while a routine started on enable keeps the cooldown current. For a spin the caller fills
 * the candidates, moves the winner to the front, calls ReadyForAnimation, steps through
 * SetActiveSprite, and finally calls UpdateUIState to leave the spin layout. A press is routed by
 * the same user data as the display.
 */
#include "field/shop/KXUIBuildingShopItemObject_Ads.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "field/buildings/BuildingPicture.h"
#include "foundation/display/UIDisplayUtil.h"
#include "foundation/singleton/SingletonHelper.h"
#include "localserver/rules/GameDataQuery.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "tables/records/RewardDropRecords.h"

namespace kx {

namespace {

const engine::ui::Color kGrey{0.5f, 0.5f, 0.5f, 1};

engine::ui::UISprite* AddSprite(engine::Node& parent, const std::string& name, const std::string& sprite,
                                int size, int depth) {
    auto* widget = parent.CreateChild(name)->AddComponent<engine::ui::UISprite>();
    widget->spriteName = sprite;
    widget->SetDimensions(size, size);
    widget->SetDepth(depth);
    return widget;
}

std::string BuildingSpriteName(uint32_t buildingId) {
    return BuildingPicture::SpriteNameOf(GameDataQuery::GetBuildingGradeOfItem(buildingId));
}

}  // namespace

KXUIBuildingShopItemObject_Ads* KXUIBuildingShopItemObject_Ads::Build(engine::Node& parent) {
    engine::Node* node = parent.CreateChild("UIBuildingShopItemObject_Ads");
    // Built inactive: the components wake up once their parts exist.
    node->SetActive(false);
    auto* slot = node->AddComponent<KXUIBuildingShopItemObject_Ads>();
    auto* frame = node->AddComponent<engine::ui::UISprite>();
    frame->spriteName = "Shop_AdsFrame";
    frame->SetDimensions(150, 190);
    node->AddComponent<engine::ui::BoxCollider>();
    // The frame is the one sprite that is tinted during the cooldown; the ad sign is hidden
    // instead.
    slot->m_GraySpriteList.push_back(frame);
    slot->m_AdsGroup = node->CreateChild("Ads");
    slot->m_RewardAdsSprite = AddSprite(*slot->m_AdsGroup, "AdSign", "Shop_AdSign", 100, 1);
    engine::Node* time = slot->m_AdsGroup->CreateChild("Time");
    time->GetTransform().SetLocalPosition({0, -70, 0});
    slot->m_RewardAdsTimeLabel = time->AddComponent<engine::ui::UILabel>();
    slot->m_RewardAdsTimeLabel->SetDimensions(140, 32);
    slot->m_RewardAdsTimeLabel->SetDepth(2);
    slot->m_BuildingGroup = node->CreateChild("Building");
    slot->m_BuildingIconSprite = AddSprite(*slot->m_BuildingGroup, "Icon", "", 110, 1);
    slot->m_AnimationGroup = node->CreateChild("Spin");
    // SortBuildingShopAnimSpriteList refuses to name the pictures unless exactly this many exist.
    // Their sprite names stay empty until then.
    for (size_t i = 0; i < kSpinPictureCount; ++i) {
        slot->m_AnimationRewardIconSpriteList.push_back(
            AddSprite(*slot->m_AnimationGroup, "Picture" + std::to_string(i), "", 110, 1));
    }
    slot->m_AnimationGroup->SetActive(false);
    // Enabling starts Repeat, which writes to the time label and the ad sign, so those pointers
    // must be set by now.
    node->SetActive(true);
    return slot;
}

void KXUIBuildingShopItemObject_Ads::SetEventListener(std::function<void()> watch,
                                                      std::function<void()> take) {
    watchListener_ = std::move(watch);
    takeListener_ = std::move(take);
}

// An id of 0 means that no building is waiting.
bool KXUIBuildingShopItemObject_Ads::IsBuildingWaiting() {
    return LocalUserDataRules::GetAdsBuildingShopRewardBuildingId() != 0;
}

void KXUIBuildingShopItemObject_Ads::UpdateUIState() {
    // Hidden first in either state, so that this call also ends a spin.
    m_AnimationGroup->SetActive(false);
    if (IsBuildingWaiting()) {
        m_AdsGroup->SetActive(false);
        m_BuildingGroup->SetActive(true);
        m_BuildingIconSprite->spriteName =
            BuildingSpriteName(LocalUserDataRules::GetAdsBuildingShopRewardBuildingId());
        return;
    }
    m_AdsGroup->SetActive(true);
    m_BuildingGroup->SetActive(false);
    UpdateTime();
}

// Refreshes the contents of the ads group but does not switch groups, so a building that arrives
// or is taken needs a call to UpdateUIState. The early return leaves the slot alone while a
// building waits, which also covers a spin run for a building already stored.
void KXUIBuildingShopItemObject_Ads::UpdateTime() {
    if (IsBuildingWaiting()) {
        return;
    }
    const bool ready = LocalUserDataRules::IsAdsBuildingShopReady();
    m_RewardAdsTimeLabel->GetNode().SetActive(!ready);
    m_RewardAdsSprite->GetNode().SetActive(ready);
    if (!ready) {
        m_RewardAdsTimeLabel->SetText(
            UIDisplayUtil::FormatDuration(LocalUserDataRules::GetAdsBuildingShopRemainSec()));
    }
    grey_ = !ready;
    for (engine::ui::UISprite* sprite : m_GraySpriteList) {
        sprite->SetColor(ready ? engine::ui::Color::White() : kGrey);
    }
}

// A waiting building comes before a ready ad, so it has to be taken before another ad can be
// watched. During the cooldown a press does nothing.
void KXUIBuildingShopItemObject_Ads::OnClickEnter() {
    if (IsBuildingWaiting()) {
        if (takeListener_) {
            takeListener_();
        }
    } else if (LocalUserDataRules::IsAdsBuildingShopReady() && watchListener_) {
        watchListener_();
    }
}

engine::Vec3 KXUIBuildingShopItemObject_Ads::GetDirectWorldPos() const {
    return m_BuildingIconSprite->GetTransform().GetPosition();
}

// Paired with OnDisable, so hiding the strip stops the polling and showing it again starts a fresh
// routine.
void KXUIBuildingShopItemObject_Ads::OnEnable() {
    repeat_ = StartRoutine(Repeat());
}

void KXUIBuildingShopItemObject_Ads::OnDisable() {
    StopRoutine(repeat_);
}

void KXUIBuildingShopItemObject_Ads::OnDestroy() {
    watchListener_ = nullptr;
    takeListener_ = nullptr;
}

// Updates before the first wait, so a slot enabled again does not keep an old time for another
// interval. The loop has no exit of its own; OnDisable stops it through repeat_.
engine::Routine KXUIBuildingShopItemObject_Ads::Repeat() {
    while (true) {
        UpdateTime();
        co_await engine::WaitSeconds{kRefreshSeconds};
    }
}

// Reads just the first group of the drop. An unknown id or a drop without groups leaves the list
// empty, which the list's Spin treats as nothing to animate.
void KXUIBuildingShopItemObject_Ads::SettingBuildingIDLIst(uint32_t rewardDropId) {
    candidates_.clear();
    const auto* drops = SingletonHelper<KXRewardDropCategory>::Instance();
    const auto* drop =
        drops ? dynamic_cast<const KXRewardDropAssign*>(drops->GetByID(rewardDropId)) : nullptr;
    if (drop == nullptr || drop->Datas.empty()) {
        return;
    }
    for (const auto& entry : drop->Datas.front()->Datas) {
        candidates_.push_back(entry->ItemRefUID);
    }
}

void KXUIBuildingShopItemObject_Ads::SortBuildingShopAnimSpriteList(uint32_t wonBuildingId) {
    // Swaps the winner to the front, where the spin starts: {11, 12, 13} with winner 13 becomes
    // {13, 12, 11}. A winner that is not a candidate leaves the order as it was.
    if (!candidates_.empty() && candidates_.front() != wonBuildingId) {
        const auto found = std::find(candidates_.begin() + 1, candidates_.end(), wonBuildingId);
        if (found != candidates_.end()) {
            std::iter_swap(candidates_.begin(), found);
        }
    }
    // With more candidates than pictures the sprites are left untouched, although the swap above
    // has already been made.
    if (m_AnimationRewardIconSpriteList.size() != kSpinPictureCount ||
        m_AnimationRewardIconSpriteList.size() < candidates_.size()) {
        return;
    }
    // Hides the whole set, then names as many pictures as there are candidates; the rest keep
    // their old names, since the spin's index stays below the candidate count.
    for (size_t k = 0; k < kSpinPictureCount; ++k) {
        engine::ui::UISprite* sprite = m_AnimationRewardIconSpriteList[k];
        sprite->GetNode().SetActive(false);
        if (k < candidates_.size()) {
            sprite->spriteName = BuildingSpriteName(candidates_[k]);
        }
    }
}

void KXUIBuildingShopItemObject_Ads::ReadyForAnimation() {
    m_AnimationGroup->SetActive(true);
    m_AdsGroup->SetActive(false);
    m_BuildingGroup->SetActive(false);
}

// Shows one picture and hides the others in the same pass; an index past the end hides them all.
void KXUIBuildingShopItemObject_Ads::SetActiveSprite(size_t index) {
    for (size_t k = 0; k < m_AnimationRewardIconSpriteList.size(); ++k) {
        m_AnimationRewardIconSpriteList[k]->GetNode().SetActive(k == index);
    }
}

}  // namespace kx
