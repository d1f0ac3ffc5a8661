/*
 * Gives the field one place to open popups and toasts. Simple prompts pass straight to
 * PopupHelper, others fill a data object first and hand it to OpenPopup, and the daily reward,
 * achievement, setting and cheat screens go through functions in links_, where an unset one makes
 * the call do nothing.
 */
#include "field/links/FieldPrompts.h"

#include "app/core/GameConstants.h"
#include "field/popups/KXPopup_BuildingBoost.h"
#include "field/popups/KXPopup_FreeBuildingMakeCountUpgrade.h"
#include "field/popups/KXPopup_GoldBoost.h"
#include "field/popups/KXPopup_IngameBuildingBalloon.h"
#include "field/popups/KXPopup_ItemGetResult.h"
#include "field/popups/KXPopup_MakeNewBuilding.h"
#include "localserver/rules/GameUtil.h"
#include "popups/core/helper/PopupHelper.h"

namespace kx {

void FieldPrompts::ShowNotEnoughGoldToast() {
    PopupHelper::ShowNotEnoughGoldToast();
}

void FieldPrompts::ShowNoBuildingSpaceToast() {
    PopupHelper::ShowNoBuildingSpaceToast();
}

void FieldPrompts::ShowGoldBoostUnavailableToast() {
    PopupHelper::ShowGoldBoostUnavailableToast();
}

void FieldPrompts::ShowDataErrorPopup() {
    PopupHelper::ShowDataErrorPopup(nullptr);
}

void FieldPrompts::ShowApplicationQuitPopup() {
    PopupHelper::ShowApplicationQuitPopup();
}

void FieldPrompts::CloseAllPopups() {
    PopupHelper::CloseAllPopups();
}

bool FieldPrompts::IsAnyPopupOpen() {
    return PopupHelper::IsAnyPopupOpen();
}

void FieldPrompts::ShowBuildingBalloon(uint32_t buildingId, int32_t bestBuildingLevel,
                                       engine::Vec3 worldPosition) {
    // With no link set, the tutorial never holds the balloon back.
    if (links_.tutorialHoldsBalloon && links_.tutorialHoldsBalloon()) {
        return;
    }
    // The top building has nothing above it to show; a second touch on the same building takes the
    // balloon away rather than opening it again.
    if (buildingId == 0 || buildingId == GameConstants::TopBuildingItemUID) {
        return;
    }
    const auto* shown =
        PopupHelper::GetPopup<KXPopup_IngameBuildingBalloon>(PopupKind::IngameBuildingBalloon);
    // The test takes the position rather than the building id, so a tap on another land with the
    // same building can still open its balloon.
    if (shown != nullptr && shown->WasHiddenThisFrameAt(worldPosition)) {
        return;
    }
    auto data = std::make_shared<KXPopup_IngameBuildingBalloon::BuildingBalloonData>();
    data->buildingItemId = buildingId;
    data->bestBuildingLevel = bestBuildingLevel;
    data->worldPosition = worldPosition;
    PopupHelper::OpenPopup(data);
}

void FieldPrompts::ShowMakeNewBuilding(uint32_t buildingItemId) {
    PopupHelper::ShowMakeNewBuilding(buildingItemId, nullptr);
}

// onConfirm is copied into the popup's callback and called there without a test, so it has to be
// callable.
void FieldPrompts::ShowGoldBoost(Action onConfirm) {
    auto data = std::make_shared<KXPopup_GoldBoost::GoldBoostData>();
    data->SetCallbacks([onConfirm](PopupData&) { onConfirm(); }, nullptr);
    PopupHelper::OpenPopup(data);
}

void FieldPrompts::ShowBuildingBoost(std::function<void(engine::Vec3)> onWatched) {
    auto data = std::make_shared<KXPopup_BuildingBoost::BuildingBoostData>();
    // Moved rather than copied, as the popup data is its only user from here on.
    data->onWatched = std::move(onWatched);
    PopupHelper::OpenPopup(data);
}

void FieldPrompts::ShowFreeBuildingUpgrade(Action onConfirm) {
    auto data = std::make_shared<KXPopup_FreeBuildingMakeCountUpgrade::FreeBuildingMakeCountUpgradeData>();
    data->SetCallbacks([onConfirm](PopupData&) { onConfirm(); }, nullptr);
    PopupHelper::OpenPopup(data);
}

void FieldPrompts::ShowGrantedReward(const GrantedRewardInfo& reward) {
    // Shares the empty, single and list handling of item results, so a reward that yields no
    // entries opens nothing.
    ShowItemGetResult(GameUtil::BuildItemGetEntries(&reward));
}

void FieldPrompts::ShowItemGetResult(const std::vector<ItemGetDisplayEntry>& entries) {
    if (entries.empty()) {
        return;
    }
    // One entry gets the popup made for a single item; two or more are copied into the list popup,
    // so the caller's vector may go away afterwards.
    if (entries.size() == 1) {
        auto data = std::make_shared<KXPopup_ItemGetResult::ItemGetResultData>();
        data->entry = entries.front();
        PopupHelper::OpenPopup(data);
        return;
    }
    auto data = std::make_shared<KXPopup_ItemListGetResult::ItemListGetResultData>();
    data->entries = entries;
    PopupHelper::OpenPopup(data);
}

void FieldPrompts::ShowDailyRewardConfirmUI(int32_t index, int32_t takeReward) {
    // Index and takeReward pass through unchecked, so their valid range is for the linked function
    // to decide.
    if (links_.showDailyRewardConfirmUI) {
        links_.showDailyRewardConfirmUI(index, takeReward);
    }
}

void FieldPrompts::ShowAchievement() {
    if (links_.showAchievement) {
        links_.showAchievement();
    }
}

void FieldPrompts::ShowSetting() {
    if (links_.showSetting) {
        links_.showSetting();
    }
}

void FieldPrompts::ShowCheat() {
    if (links_.showCheat) {
        links_.showCheat();
    }
}

}  // namespace kx
