#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "ingame/setup/StageKind.h"
#include "popups/core/framework/KXPopupObject.h"
#include "uikit/buttons/UIButton.h"

namespace kx {

// The developer popup: tabs of test buttons that add goods, reset lands or the account, start any stage
// and try ads and local notifications.
class KXPopup_Cheat : public engine::Cloneable<KXPopup_Cheat, KXPopupObject> {
public:
    class CheatPopupData : public PopupData {
    public:
        CheatPopupData() : PopupData(PopupKind::Cheat) {}
        // Open on the third tab.
        bool OpenThirdTab = false;
    };
    static constexpr uint32_t kErrorTitleText = 510722;
    static constexpr uint32_t kNumberTitleText = 504322;

    // Template settings.
    std::vector<engine::Ref<engine::Node>> m_Tabs;
    engine::Ref<UIButton> m_AdmobInterButton;
    engine::Ref<UIButton> m_AdmanagerInterButton;
    engine::Ref<UIButton> m_AdmobRewardButton;
    engine::Ref<UIButton> m_AdManagerRewardButton;
    engine::Ref<engine::ui::UILabel> m_AdsVolumeLabel;
    engine::Ref<engine::ui::UILabel> m_ScreenSizeLabel;
    engine::Ref<engine::ui::UILabel> m_lbSelectStage;
    engine::Ref<engine::ui::UILabel> m_PossibleStartLevelLabel;
    // Buttons bound to the handlers of their names (by node name).
    std::vector<engine::Ref<UIButton>> m_HandlerButtons;
    // The tab buttons, one per tab.
    std::vector<engine::Ref<UIButton>> m_TabButtons;

    void OnClickTabButton(engine::Node* tab);
    void OnClickGetGold();
    void OnClickGetStamina();
    void OnClickRouletteToken();
    void OnClickClearLocalData();
    void OnClickLogOut();
    void OnClickStartLevel();
    void OnClickStartRandom();
    void OnClickShowBanner();
    void OnClickHideBanner();
    void OnShowMediationTestSuite();
    void OnClickADInterstitial();
    void OnClickAdmobReward();
    void OnClickAdsLoaindPopup();
    void OnClickChangeAdsVolume();
    void OnClickLocalPush();
    void OnClickRegisterPush();

    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    bool OnInitialize() override;
    bool CanAcceptData(const PopupData* data) override;
    bool OnShow(PopupData& data) override;

private:
    static void StartStage(int32_t level, StageKind kind);
};

}  // namespace kx
