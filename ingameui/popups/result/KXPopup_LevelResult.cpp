/*
 * Shows the reward of a cleared stage and counts it up when the best building raises it. OnShow
 * takes hold of the request, plays the sound, sets the material number and starts BuildingBonus, a
 * routine that shows the bonus percentage, waits, then runs both counters. Grade, ratio and the
 * bonus offer come from ILevelResultServices, which is looked up at each use and may be absent.
 * data_ lasts from OnShow to OnHide, so code that runs later checks it or works from a copied
 * total.
 */
#include "ingameui/popups/result/KXPopup_LevelResult.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/kinds/BlockKinds.h"
#include "foundation/display/UIDisplayUtil.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/text/LevelMarkText.h"
#include "ingameui/popups/services/ILevelResultServices.h"
#include "popups/core/framework/PopupButtonBinding.h"

namespace kx {
namespace {

void SetActive(const engine::Ref<engine::Node>& node, bool active) {
    if (engine::Node* target = node.Get()) {
        target->SetActive(active);
    }
}

ILevelResultServices* Services() {
    return SingletonHelper<ILevelResultServices>::Instance();
}

}  // namespace

// data_ and percentage_ are runtime state and start fresh in a copy.
KXPopup_LevelResult::KXPopup_LevelResult(const KXPopup_LevelResult& other)
    : Cloneable(other),
      m_ValueAnimationDelayTime(other.m_ValueAnimationDelayTime),
      m_SoundUIPlayer(other.m_SoundUIPlayer),
      m_AnimGroup(other.m_AnimGroup),
      m_ValueAnimation(other.m_ValueAnimation),
      m_ClearGroup(other.m_ClearGroup),
      m_PercentageGroup(other.m_PercentageGroup),
      m_FieldBuildingSprite(other.m_FieldBuildingSprite),
      m_FieldBuildingPercentageLabel(other.m_FieldBuildingPercentageLabel),
      m_BuildingLevelLabel(other.m_BuildingLevelLabel),
      m_RetryButton(other.m_RetryButton),
      m_ExitButton(other.m_ExitButton),
      m_AdsButton(other.m_AdsButton) {}

// A ratio of 1.25 gives 25, and 1.125 gives 12.5, which goes to the even 12. Rounding also matters
// for ratios such as 1.15, where the product falls just under 15 in binary and a bare cast would
// give 14.
std::int64_t KXPopup_LevelResult::BonusPercentage(double ratio) {
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<std::int64_t>(std::nearbyint((ratio - 1.0) * 100.0));
}

bool KXPopup_LevelResult::OnInitialize() {
    BindPopupButton(m_RetryButton, "OnClickRetry", [this] { OnClickRetry(); });
    BindPopupButton(m_ExitButton, "OnClickExitBtn", [this] { OnClickExitBtn(); });
    BindPopupButton(m_AdsButton, "OnClickAds", [this] { OnClickAds(); });
    return true;
}

bool KXPopup_LevelResult::CanAcceptData(const PopupData* data) {
    return dynamic_cast<const LevelResultData*>(data) != nullptr;
}

bool KXPopup_LevelResult::OnShow(PopupData& data) {
    data_ = std::dynamic_pointer_cast<LevelResultData>(GetPopupData());
    if (KXUISound* sound = m_SoundUIPlayer.Get()) {
        sound->Play();
    }
    SetActive(m_ClearGroup, true);
    // Switching the group off first makes the next line a real activation even if the group was
    // still active from before.
    SetActive(m_AnimGroup, false);
    SetActive(m_AnimGroup, true);
    // Runs after data_ is set, since it reads the amounts from there, and before the routine, so
    // the starting number is in place during the delay.
    ShowMaterial();
    StartRoutine(BuildingBonus());
    return true;
}

// With a bonus the counter starts at the amount before it: total 120 and bonus 20 show 100.
// Without one it shows the total at once, or hides when the total is below 1. A bonus larger than
// the total starts from 0, not from a negative number.
void KXPopup_LevelResult::ShowMaterial() {
    KXValueAnimation* counter = m_ValueAnimation.Get();
    if (counter == nullptr || !data_) {
        return;
    }
    if (data_->bonus < 1) {
        counter->GetNode().SetActive(data_->total >= 1);
        if (data_->total >= 1) {
            counter->Set(data_->total);
        }
        return;
    }
    counter->GetNode().SetActive(true);
    counter->Set(std::max(0, data_->total - data_->bonus));
}

engine::Routine KXPopup_LevelResult::BuildingBonus() {
    ILevelResultServices* services = Services();
    const std::int32_t grade = services != nullptr ? services->GetAchievedBestBuildingGrade() : 0;
    const double ratio = services != nullptr ? services->GetClearRewardRatio(grade) : 1.0;
    // Missing services give a ratio of 1.0 and so end here too, with the percentage group hidden.
    if (ratio <= 1.0) {
        SetActive(m_PercentageGroup, false);
        co_return;
    }
    SetActive(m_PercentageGroup, true);
    // Grades count from 0 and shown levels from 1, so grade 0 picks the sprite and text of level
    // 1.
    const std::int32_t level = grade + 1;
    if (engine::ui::UISprite* sprite = m_FieldBuildingSprite.Get()) {
        sprite->spriteName = UIDisplayUtil::GetMergeNumberSpriteName(static_cast<VezidErereBlockType>(level));
        sprite->MakePixelPerfect();
    }
    percentage_ = BonusPercentage(ratio);
    if (KXValueAnimation* percent = m_FieldBuildingPercentageLabel.Get()) {
        percent->Set(0);
    }
    if (engine::ui::UILabel* label = m_BuildingLevelLabel.Get()) {
        label->SetText(LevelMarkText::Of(level));
    }
    co_await engine::WaitSeconds{m_ValueAnimationDelayTime};
    co_await engine::WaitEndOfFrame{};
    // The popup may have been hidden during the two waits, and OnHide drops data_.
    if (!data_) {
        co_return;
    }
    if (KXValueAnimation* counter = m_ValueAnimation.Get()) {
        // Starts from the same amount ShowMaterial put up, so the number doesn't jump: 100 counts
        // up to 120.
        counter->PlayAnimation(std::max(0, data_->total - data_->bonus), data_->total);
    }
    if (KXValueAnimation* percent = m_FieldBuildingPercentageLabel.Get()) {
        percent->PlayAnimation(0, percentage_);
    }
}

// Opens the offer, and on confirmation asks for the bonus and closes the popup in the answer. The
// total is copied into the callback because data_ may be gone by then. Declining changes nothing
// and leaves the popup open.
void KXPopup_LevelResult::OnClickAds() {
    ILevelResultServices* services = Services();
    if (services == nullptr || !data_) {
        return;
    }
    const std::int32_t total = data_->total;
    services->OpenMaterialBoost(
        services->GetClearBonusMaterial(total),
        [this, total] {
            if (ILevelResultServices* server = Services()) {
                server->RequestClearBonusReward(total, [this] { Close(false); });
            }
        },
        [] {});
}

// Each reference setting copied by the constructor is remapped here, so that a clone drives its
// own nodes.
void KXPopup_LevelResult::RemapReferences(const engine::CloneMap& map) {
    KXPopupObject::RemapReferences(map);
    m_SoundUIPlayer = map.Remap(m_SoundUIPlayer);
    m_AnimGroup = map.Remap(m_AnimGroup);
    m_ValueAnimation = map.Remap(m_ValueAnimation);
    m_ClearGroup = map.Remap(m_ClearGroup);
    m_PercentageGroup = map.Remap(m_PercentageGroup);
    m_FieldBuildingSprite = map.Remap(m_FieldBuildingSprite);
    m_FieldBuildingPercentageLabel = map.Remap(m_FieldBuildingPercentageLabel);
    m_BuildingLevelLabel = map.Remap(m_BuildingLevelLabel);
    m_RetryButton = map.Remap(m_RetryButton);
    m_ExitButton = map.Remap(m_ExitButton);
    m_AdsButton = map.Remap(m_AdsButton);
}

}  // namespace kx
