#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "ingame/setup/StageKind.h"
#include "popups/core/framework/KXPopupObject.h"
#include "uikit/buttons/UIButton.h"

namespace kx {

// The developer popup: tabs of test buttons that add goods, reset lands or the account, start any stage
// try ads and local notifications, and change the frame rate and vertical sync.
class KXPopup_Cheat : public engine::Cloneable<KXPopup_Cheat, KXPopupObject> {
public:
    class CheatPopupData : public PopupData {
    public:
        CheatPopupData() : PopupData(PopupKind::Cheat) {}
        // Open on the third tab.
        bool OpenThirdTab = false;
    };
    // What the resolution changer has done: the size it draws at and how often it changed it.
    struct ResolutionFigures {
        int width = 0;
        int height = 0;
        int changeCount = 0;
    };
    using ResolutionReader = std::function<ResolutionFigures()>;

    static constexpr uint32_t kErrorTitleText = 510722;
    static constexpr uint32_t kNumberTitleText = 504322;

    // Template settings.
    std::vector<engine::Ref<engine::Node>> m_Tabs;
    engine::Ref<UIButton> m_AdmobInterButton;
    engine::Ref<UIButton> m_AdmanagerInterButton;
    engine::Ref<UIButton> m_AdmobRewardButton;
    engine::Ref<UIButton> m_AdManagerRewardButton;
    // The labels of the volume, frame-rate and stage text fields: what is typed is their text.
    engine::Ref<engine::ui::UILabel> m_AdsVolumeLabel;
    engine::Ref<engine::ui::UILabel> m_FrameRateLabel;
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
    void OnClickChangeFrameRate();
    void OnClickVSync00();
    void OnClickVSync01();
    void OnClickVSync02();
    void OnClickLocalPush();
    void OnClickRegisterPush();

    // The composition root tells where the resolution changer's figures come from.
    static void UseResolutionReader(ResolutionReader reader) { resolutionReader_ = std::move(reader); }
    // The ten screen and device figures the popup shows.
    static std::string ScreenFiguresText();

    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    bool OnInitialize() override;
    bool CanAcceptData(const PopupData* data) override;
    bool OnShow(PopupData& data) override;

private:
    static void StartStage(int32_t level, StageKind kind);

    static inline ResolutionReader resolutionReader_;
};

}  // namespace kx
