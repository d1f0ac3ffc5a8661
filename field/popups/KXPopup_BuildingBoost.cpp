/*
 * Runs the popup that offers a building for watching an ad. OnInitialize binds the button and
 * prepares the picture, OnShow keeps the data and fills picture and text from the reward tables,
 * and a click starts the ad that leads to the data's callback. The data is held only from OnShow
 * to OnHide, so the step after the ad checks for it again.
 */
#include "field/popups/KXPopup_BuildingBoost.h"

#include <string>

#include "engine/CloneMap.h"
#include "field/popups/FieldPopupText.h"
#include "field/popups/RewardedAdConfirm.h"
#include "foundation/singleton/SingletonHelper.h"
#include "localserver/rules/GameDataQuery.h"
#include "popups/core/framework/PopupButtonBinding.h"
#include "tables/records/ContentsRecords.h"
#include "tables/records/RewardDropRecords.h"

namespace kx {

namespace {

constexpr int kPictureDepth = 10;

}  // namespace

// Follows the id in the common contents to a reward drop and takes the first item of the first
// group that has one, passing over null and empty groups. A table that is not there or a drop of
// another type gives 0.
uint32_t KXPopup_BuildingBoost::RewardBuildingId() {
    const auto* contents = SingletonHelper<KXContentsCommonCategory>::Instance();
    const auto* drops = SingletonHelper<KXRewardDropCategory>::Instance();
    const auto* drop =
        contents != nullptr && drops != nullptr
            ? dynamic_cast<const KXRewardDropAssign*>(drops->GetByID(contents->BuildingBoostRewardItemID))
            : nullptr;
    if (drop == nullptr) {
        return 0;
    }
    for (const auto& group : drop->Datas) {
        if (group != nullptr && !group->Datas.empty() && group->Datas.front() != nullptr) {
            return group->Datas.front()->ItemRefUID;
        }
    }
    return 0;
}

bool KXPopup_BuildingBoost::OnInitialize() {
    BindPopupButton(m_AdsButton, "OnClickAds", [this] { OnClickAds(); });
    // The building takes the place of the boost's mark, which stays as the icon the effects start from.
    if (engine::ui::UISprite* icon = m_BuildingIcon.Get()) {
        picture_ = BuildingPicture::Build(icon->GetNode(), kPictureDepth);
        icon->SetEnabled(false);
    }
    return true;
}

bool KXPopup_BuildingBoost::CanAcceptData(const PopupData* data) {
    return dynamic_cast<const BuildingBoostData*>(data) != nullptr;
}

bool KXPopup_BuildingBoost::OnShow(PopupData&) {
    data_ = std::dynamic_pointer_cast<BuildingBoostData>(GetPopupData());
    if (!data_) {
        return false;
    }
    const uint32_t building = RewardBuildingId();
    // The picture has no sprite if there was no icon node to build it on.
    if (picture_.sprite) {
        picture_.Show(building);
    }
    if (engine::ui::UILabel* description = m_DescLabel.Get()) {
        const int32_t level =
            GameDataQuery::GetBuildingLevel(GameDataQuery::GetBuildingGradeOfItem(building));
        description->SetText(
            FieldPopupText::Format(FieldPopupText::kBuildingBoostText, std::to_string(level)));
        // Hides the line when no building level is known, so it never offers a building of level
        // 0.
        description->GetNode().SetActive(level > 0);
    }
    return true;
}

void KXPopup_BuildingBoost::OnClickAds() {
    ConfirmAfterRewardedAd(
        *this, FieldPlatform::RewardReason::BuildingBoost, [](KXPopup_BuildingBoost& popup) {
            // Hiding the popup while the ad runs resets data_; the step then returns false and
            // runs no callback.
            if (!popup.data_) {
                return false;
            }
            if (popup.data_->onWatched) {
                const engine::ui::UISprite* icon = popup.m_BuildingIcon.Get();
                // Without an icon the effects get the origin as their start.
                popup.data_->onWatched(icon ? icon->GetTransform().GetPosition() : engine::Vec3{});
            }
            return true;
        });
}

// A new reference field needs a line here, or a clone would keep pointing at the widget of its
// source.
void KXPopup_BuildingBoost::RemapReferences(const engine::CloneMap& map) {
    KXPopupObject::RemapReferences(map);
    m_BuildingIcon = map.Remap(m_BuildingIcon);
    m_AdsButton = map.Remap(m_AdsButton);
    m_DescLabel = map.Remap(m_DescLabel);
}

}  // namespace kx
