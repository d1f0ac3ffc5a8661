#pragma once

#include <functional>

#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "popups/core/framework/KXPopupObject.h"
#include "uikit/buttons/UIButton.h"

namespace kx {

// The options: music, sound effects and push on and off, the language, the EU consent, restoring
// purchases where the store needs it, quitting, and a hidden developer switch.
class KXPopup_Setting : public engine::Cloneable<KXPopup_Setting, KXPopupObject> {
public:
    class SettingData : public PopupData {
    public:
        SettingData() : PopupData(PopupKind::Setting) {}
    };
    // The store's restore, from the shop (a later layer); `storeNeedsRestore` shows its button.
    struct RestoreHook {
        std::function<void()> Restore;
        bool StoreNeedsRestore = false;
    };
    static constexpr uint32_t kPushOffText = 636162;
    static constexpr uint32_t kPushOnText = 635906;
    static constexpr int32_t kDeveloperTapCount = 10;

    // Template settings.
    engine::Ref<engine::Node> m_BGMSP_ButtonActive;
    engine::Ref<engine::Node> m_BGMSP_ButtonDeactive;
    engine::Ref<engine::Node> m_SFXSP_ButtonActive;
    engine::Ref<engine::Node> m_SFXSP_ButtonDeactive;
    engine::Ref<engine::Node> m_Push_ButtonActive;
    engine::Ref<engine::Node> m_Push_ButtonDeactive;
    engine::Ref<engine::Node> m_RestoreGroup;
    engine::Ref<engine::Node> m_NoneRestoreGroup;
    engine::Ref<engine::Node> m_GdprGroup;
    engine::Ref<engine::Node> m_NoneGdprGroup;
    engine::Ref<engine::Node> m_btnCheatGroup;
    engine::Ref<engine::ui::UILabel> m_LBLanguage;
    // Buttons bound to the handlers of the same names.
    engine::Ref<UIButton> m_BGMButton;
    engine::Ref<UIButton> m_SFXButton;
    engine::Ref<UIButton> m_PushButton;
    engine::Ref<UIButton> m_GDPRButton;
    engine::Ref<UIButton> m_LanguageButton;
    engine::Ref<UIButton> m_RestoreButton;
    engine::Ref<UIButton> m_QuitButton;
    engine::Ref<UIButton> m_DeveloperButton;

    static void SetRestoreHook(RestoreHook hook);

    void OnClickBGM();
    void OnClickSFX();
    void OnClickPush();
    void OnClickGDPR();
    void OnClickChangeLanguage();
    void OnClickRestore();
    void OnClickApplicationQuit();
    void OnClickDeveloper();

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    bool OnInitialize() override;
    bool CanAcceptData(const PopupData* data) override;
    bool OnShow(PopupData& data) override;

private:
    void Refresh();
    void RefreshSound();
    void RefreshPush();

    int32_t developerTaps_ = 0;
};

}  // namespace kx
