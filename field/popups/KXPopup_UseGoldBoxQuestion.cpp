/*
 * Asks whether to spend gold on a gold box, showing the price, the gold and how many boxes are
 * left. The static Show forwards everything to PopupHelper, and the values come back to OnShow as
 * UseGoldBoxQuestionData. Affordability is checked against the live gold balance twice, on show
 * and on click, and nothing is deducted here.
 */
#include "field/popups/KXPopup_UseGoldBoxQuestion.h"

#include <string>

#include "engine/CloneMap.h"
#include "foundation/display/UIDisplayUtil.h"
#include "localserver/state/UserProgressQuery.h"
#include "popups/core/framework/PopupButtonBinding.h"
#include "popups/core/helper/PopupHelper.h"

namespace kx {

bool KXPopup_UseGoldBoxQuestion::Show(int32_t boxesUsed, int32_t boxesAllowed, int32_t price,
                                      int64_t playerGold, std::function<void(bool)> onResult) {
    return PopupHelper::ShowUseGoldBoxQuestion(boxesUsed, boxesAllowed, price, playerGold,
                                               std::move(onResult));
}

bool KXPopup_UseGoldBoxQuestion::OnInitialize() {
    BindPopupButton(m_PlayButton, "OnClickPlay", [this] { OnClickPlay(); });
    return true;
}

bool KXPopup_UseGoldBoxQuestion::CanAcceptData(const PopupData* data) {
    return dynamic_cast<const UseGoldBoxQuestionData*>(data) != nullptr;
}

bool KXPopup_UseGoldBoxQuestion::OnShow(PopupData&) {
    data_ = std::dynamic_pointer_cast<UseGoldBoxQuestionData>(GetPopupData());
    if (!data_) {
        return false;
    }
    if (auto* label = m_NeedGoldLabel.Get()) {
        label->SetText(UIDisplayUtil::FormatBigNumber(data_->price));
    }
    if (auto* label = m_CurrGoldLabel.Get()) {
        label->SetText(UIDisplayUtil::FormatBigNumber(data_->playerGold));
    }
    if (auto* label = m_GoldBoxCountLabel.Get()) {
        // Counts down what is left: 3 used of 10 allowed reads "(7/10)".
        label->SetText("(" + std::to_string(data_->boxesAllowed - data_->boxesUsed) + "/" +
                       std::to_string(data_->boxesAllowed) + ")");
    }
    if (auto* group = m_UseGoldBoxGroup.Get()) {
        // Hidden once the allowance is used up, so 10 of 10 switches the group off.
        group->SetActive(data_->boxesUsed < data_->boxesAllowed);
    }
    // Uses the current balance and not the playerGold of the request, which is only displayed.
    // Gold equal to the price is enough.
    const bool affordable = UserProgressQuery::GetGold() >= data_->price;
    if (auto* group = m_NotEnoughCoinGroup.Get()) {
        group->SetActive(!affordable);
    }
    // Without the gold the button is greyed: the line above it says why, and the close button declines.
    if (UIButton* button = m_PlayButton.Get()) {
        button->SetIsEnabled(affordable);
    }
    return true;
}

void KXPopup_UseGoldBoxQuestion::OnClickPlay() {
    // The balance may have changed since OnShow set the button, so it is compared again. On a
    // shortfall a toast appears and the popup stays open without confirming.
    if (data_ && UserProgressQuery::GetGold() < data_->price) {
        PopupHelper::ShowGoldBoxNotEnoughToast();
        return;
    }
    Confirm();
}

void KXPopup_UseGoldBoxQuestion::RemapReferences(const engine::CloneMap& map) {
    KXPopupObject::RemapReferences(map);
    m_NeedGoldLabel = map.Remap(m_NeedGoldLabel);
    m_CurrGoldLabel = map.Remap(m_CurrGoldLabel);
    m_GoldBoxCountLabel = map.Remap(m_GoldBoxCountLabel);
    m_UseGoldBoxGroup = map.Remap(m_UseGoldBoxGroup);
    m_NotEnoughCoinGroup = map.Remap(m_NotEnoughCoinGroup);
    m_PlayButton = map.Remap(m_PlayButton);
}

}  // namespace kx
