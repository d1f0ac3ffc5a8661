/*
 * Wires the pause window's five buttons and keeps its two sound switches in step with the sound
 * option. OnShow takes hold of the request and draws the switches; a switch click reads the option
 * afresh, flips one flag, stores it, tells the sound manager and redraws. Restart and give-up run
 * the caller's actions out of data_, which OnHide drops, so each action is copied out before the
 * window closes. Restart asks through a yes/no popup first, while give-up acts at once.
 */
#include "ingameui/popups/pause/KXPopup_IngamePause.h"

#include "foundation/singleton/SingletonHelper.h"
#include "foundation/sound/KXSoundManager.h"
#include "ingameui/popups/services/ISoundOptionAccess.h"
#include "popups/core/dialogs/PopupButtonType.h"
#include "popups/core/framework/PopupButtonBinding.h"
#include "popups/core/helper/PopupHelper.h"

namespace kx {
namespace {

// Without a stored option (tests, tools) the sound manager's own switches stand for it.
ISoundOptionAccess::SoundOption ReadOption() {
    if (const ISoundOptionAccess* store = SingletonHelper<ISoundOptionAccess>::Instance()) {
        return store->GetSoundOption();
    }
    // With neither service registered both flags stay false, so both switches show their active
    // sprites.
    ISoundOptionAccess::SoundOption option;
    if (const KXSoundManager* sound = SingletonHelper<KXSoundManager>::Instance()) {
        option.MasterBGMMute = sound->GetBGMMute();
        option.SFXMute = sound->GetUIMute();
    }
    return option;
}

void StoreOption(const ISoundOptionAccess::SoundOption& option) {
    if (ISoundOptionAccess* store = SingletonHelper<ISoundOptionAccess>::Instance()) {
        store->SetSoundOption(option);
    }
}

void ShowSprite(const engine::Ref<UIButton>& button, const std::string& sprite) {
    if (UIButton* target = button.Get()) {
        target->SetNormalSprite(sprite);
    }
}

}  // namespace

// data_ is left out, so a copy starts without a request. The copied button references still name
// the source's buttons until RemapReferences runs; a new button must be added in both places.
KXPopup_IngamePause::KXPopup_IngamePause(const KXPopup_IngamePause& other)
    : Cloneable(other),
      m_BGMSP_ButtonActive(other.m_BGMSP_ButtonActive),
      m_BGMSP_ButtonDeactive(other.m_BGMSP_ButtonDeactive),
      m_SFXSP_ButtonActive(other.m_SFXSP_ButtonActive),
      m_SFXSP_ButtonDeactive(other.m_SFXSP_ButtonDeactive),
      m_CloseButton(other.m_CloseButton),
      m_BgmButton(other.m_BgmButton),
      m_SfxButton(other.m_SfxButton),
      m_RestartButton(other.m_RestartButton),
      m_GiveUpButton(other.m_GiveUpButton) {}

bool KXPopup_IngamePause::OnInitialize() {
    BindPopupButton(m_CloseButton, "OnClickClose", [this] { OnClickClose(); });
    BindPopupButton(m_BgmButton, "OnClickBgmOnOff", [this] { OnClickBgmOnOff(); });
    BindPopupButton(m_SfxButton, "OnClickSfxOnOff", [this] { OnClickSfxOnOff(); });
    BindPopupButton(m_RestartButton, "OnClickRestart", [this] { OnClickRestart(); });
    BindPopupButton(m_GiveUpButton, "OnClickGiveUp", [this] { OnClickGiveUp(); });
    return true;
}

// A null pointer casts to null, so missing data is refused just like data of another popup.
bool KXPopup_IngamePause::CanAcceptData(const PopupData* data) {
    return dynamic_cast<const PauseData*>(data) != nullptr;
}

bool KXPopup_IngamePause::OnShow(PopupData& data) {
    // The parameter is a plain reference; the shared pointer is what keeps the two actions alive
    // until OnHide.
    data_ = std::dynamic_pointer_cast<PauseData>(GetPopupData());
    RefreshSoundButtons();
    return true;
}

void KXPopup_IngamePause::RefreshSoundButtons() {
    const ISoundOptionAccess::SoundOption option = ReadOption();
    ShowSprite(m_BgmButton, option.MasterBGMMute ? m_BGMSP_ButtonDeactive : m_BGMSP_ButtonActive);
    ShowSprite(m_SfxButton, option.SFXMute ? m_SFXSP_ButtonDeactive : m_SFXSP_ButtonActive);
}

void KXPopup_IngamePause::OnClickClose() {
    Close(false);
}

// The option must be stored before the redraw, because RefreshSoundButtons reads it again. With
// music on, the flag goes from false to true, the sound manager is muted and the button turns to
// m_BGMSP_ButtonDeactive.
void KXPopup_IngamePause::OnClickBgmOnOff() {
    ISoundOptionAccess::SoundOption option = ReadOption();
    option.MasterBGMMute = !option.MasterBGMMute;
    StoreOption(option);
    if (KXSoundManager* sound = SingletonHelper<KXSoundManager>::Instance()) {
        sound->SetBGMMute(option.MasterBGMMute);
    }
    RefreshSoundButtons();
}

void KXPopup_IngamePause::OnClickSfxOnOff() {
    ISoundOptionAccess::SoundOption option = ReadOption();
    option.SFXMute = !option.SFXMute;
    // The whole option is written back, so the music flag read above goes with it unchanged.
    StoreOption(option);
    if (KXSoundManager* sound = SingletonHelper<KXSoundManager>::Instance()) {
        sound->SetUIMute(option.SFXMute);
    }
    RefreshSoundButtons();
}

void KXPopup_IngamePause::OnClickRestart() {
    PopupHelper::ShowCommonPopup(
        PopupHelper::Text(kRestartTitleText), PopupHelper::Text(kRestartMessageText), PopupButtonType::YesNo,
        [this] {
            // Taken before closing: the close drops the request.
            std::function<void()> restart = data_ ? data_->restart : nullptr;
            // Without a restart action, yes still closes the window; give-up without its action
            // leaves it open.
            if (restart) {
                restart();
            }
            Close(true);
        },
        [] {});
}

void KXPopup_IngamePause::OnClickGiveUp() {
    // Held as a copy, so the function stays valid while it runs even if the call leads to OnHide
    // and data_ is dropped.
    std::function<void()> giveUp = data_ ? data_->giveUp : nullptr;
    if (!giveUp) {
        return;
    }
    giveUp();
    Close(true);
}

void KXPopup_IngamePause::RemapReferences(const engine::CloneMap& map) {
    KXPopupObject::RemapReferences(map);
    m_CloseButton = map.Remap(m_CloseButton);
    m_BgmButton = map.Remap(m_BgmButton);
    m_SfxButton = map.Remap(m_SfxButton);
    m_RestartButton = map.Remap(m_RestartButton);
    m_GiveUpButton = map.Remap(m_GiveUpButton);
}

}  // namespace kx
