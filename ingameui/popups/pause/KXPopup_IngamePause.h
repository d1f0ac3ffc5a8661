#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "popups/core/framework/KXPopupObject.h"
#include "uikit/buttons/UIButton.h"

namespace kx {

// The pause window of a stage: music and sound-effect switches, and restart and give-up, which it hands
// back to its caller as two actions.
class KXPopup_IngamePause : public engine::Cloneable<KXPopup_IngamePause, KXPopupObject> {
public:
    class PauseData : public PopupData {
    public:
        PauseData() : PopupData(PopupKind::IngamePause) {}
        // Either may be missing.
        std::function<void()> restart;
        std::function<void()> giveUp;
    };

    static constexpr std::uint32_t kRestartTitleText = 510722;
    static constexpr std::uint32_t kRestartMessageText = 649474;

    // Template settings.
    std::string m_BGMSP_ButtonActive = "btn_bgm_on";
    std::string m_BGMSP_ButtonDeactive = "btn_bgm_off";
    std::string m_SFXSP_ButtonActive = "btn_sfx_on";
    std::string m_SFXSP_ButtonDeactive = "btn_sfx_off";
    engine::Ref<UIButton> m_CloseButton;
    engine::Ref<UIButton> m_BgmButton;
    engine::Ref<UIButton> m_SfxButton;
    engine::Ref<UIButton> m_RestartButton;
    engine::Ref<UIButton> m_GiveUpButton;

    KXPopup_IngamePause() = default;
    KXPopup_IngamePause(const KXPopup_IngamePause& other);

    void OnClickClose();
    void OnClickBgmOnOff();
    void OnClickSfxOnOff();
    // Asks first; yes restarts.
    void OnClickRestart();
    void OnClickGiveUp();

    const PauseData* GetData() const { return data_.get(); }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    bool OnInitialize() override;
    bool CanAcceptData(const PopupData* data) override;
    bool OnShow(PopupData& data) override;
    void OnHide() override { data_.reset(); }

private:
    void RefreshSoundButtons();

    std::shared_ptr<PauseData> data_;
};

}  // namespace kx
