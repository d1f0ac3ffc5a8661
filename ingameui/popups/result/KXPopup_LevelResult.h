#pragma once

#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/sound/players/KXUISound.h"
#include "popups/core/framework/KXPopupObject.h"
#include "uikit/anim/KXValueAnimation.h"
#include "uikit/buttons/UIButton.h"

namespace kx {

// The window of a cleared stage: the clear display, the reward material counting up by the building
// bonus and, when the player's best building raises the reward, that building's level and bonus
// percentage. Retry confirms (the caller restarts the stage); exit, the back key and a granted bonus
// cancel (the caller goes back to the field).
class KXPopup_LevelResult : public engine::Cloneable<KXPopup_LevelResult, KXPopupObject> {
public:
    class LevelResultData : public PopupData {
    public:
        LevelResultData() : PopupData(PopupKind::LevelResult) {}
        std::int32_t total = 0;
        // The part of the total that the building bonus adds.
        std::int32_t bonus = 0;
    };

    // Template settings.
    float m_ValueAnimationDelayTime = 0.5f;
    engine::Ref<KXUISound> m_SoundUIPlayer;
    engine::Ref<engine::Node> m_AnimGroup;
    engine::Ref<KXValueAnimation> m_ValueAnimation;
    engine::Ref<engine::Node> m_ClearGroup;
    engine::Ref<engine::Node> m_PercentageGroup;
    engine::Ref<engine::ui::UISprite> m_FieldBuildingSprite;
    engine::Ref<KXValueAnimation> m_FieldBuildingPercentageLabel;
    engine::Ref<engine::ui::UILabel> m_BuildingLevelLabel;
    engine::Ref<UIButton> m_RetryButton;
    engine::Ref<UIButton> m_ExitButton;
    engine::Ref<UIButton> m_AdsButton;

    KXPopup_LevelResult() = default;
    KXPopup_LevelResult(const KXPopup_LevelResult& other);

    void OnClickRetry() { Confirm(); }
    void OnClickExitBtn() { Close(false); }
    // The bonus offer: the material-boost window, then the server's bonus; the answer closes this popup.
    void OnClickAds();

    const LevelResultData* GetData() const { return data_.get(); }
    std::int64_t GetBonusPercentage() const { return percentage_; }
    // (ratio - 1) x 100 to a whole number, halves to even.
    static std::int64_t BonusPercentage(double ratio);

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    bool OnInitialize() override;
    bool CanAcceptData(const PopupData* data) override;
    bool OnShow(PopupData& data) override;
    void OnHide() override { data_.reset(); }

private:
    void ShowMaterial();
    engine::Routine BuildingBonus();

    std::shared_ptr<LevelResultData> data_;
    std::int64_t percentage_ = 0;
};

}  // namespace kx
