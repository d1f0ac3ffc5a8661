#pragma once

#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "popups/core/data/RewardPopupData.h"
#include "popups/core/framework/KXPopupObject.h"
#include "uikit/buttons/UIButton.h"

namespace kx {

// Asks during a stage whether to buy a gold box; confirming answers yes, closing answers no.
class KXPopup_UseGoldBoxQuestion : public engine::Cloneable<KXPopup_UseGoldBoxQuestion, KXPopupObject> {
public:
    using UseGoldBoxQuestionData = kx::UseGoldBoxQuestionData;

    engine::Ref<engine::ui::UILabel> m_NeedGoldLabel;
    engine::Ref<engine::ui::UILabel> m_CurrGoldLabel;
    engine::Ref<engine::ui::UILabel> m_GoldBoxCountLabel;
    engine::Ref<engine::Node> m_UseGoldBoxGroup;
    engine::Ref<engine::Node> m_NotEnoughCoinGroup;
    engine::Ref<UIButton> m_PlayButton;

    // Opens the question; the callback receives true for a purchase and false otherwise.
    static bool Show(int32_t boxesUsed, int32_t boxesAllowed, int32_t price, int64_t playerGold,
                     std::function<void(bool)> onResult);

    void OnClickPlay();
    void OnClickClose() { Close(false); }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    bool OnInitialize() override;
    bool CanAcceptData(const PopupData* data) override;
    bool OnShow(PopupData& data) override;
    void OnHide() override { data_.reset(); }

private:
    std::shared_ptr<UseGoldBoxQuestionData> data_;
};

}  // namespace kx
