/*
 * Runs the options popup: OnInitialize ties the buttons to their handlers, and OnShow fills the
 * pictures and labels from the saved state. The music, sound and push handlers share one path:
 * read the option from the OptionStore, flip it, write it back, then redraw from the store, so the
 * picture follows what was saved. The other handlers open a popup, call the restore hook or count
 * developer taps. The restore hook is one static value read at show time, so it has to be set
 * before the popup opens.
 */
#include "popups/settings/KXPopup_Setting.h"

#include "engine/CloneMap.h"
#include "foundation/env/AppEnvironment.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/sound/KXSoundManager.h"
#include "localserver/options/OptionStore.h"
#include "localserver/prefs/AppStatePrefs.h"
#include "localserver/prefs/GdprConsentPrefs.h"
#include "popups/core/consent/KXPopup_EUGDPR.h"
#include "popups/core/framework/PopupButtonBinding.h"
#include "popups/core/helper/IPopupHostService.h"
#include "popups/core/helper/PopupHelper.h"
#include "popups/settings/KXPopup_SelectLanguageList.h"

namespace kx {
namespace {

// The static is created on the first call. Until SetRestoreHook runs it holds an empty function
// and a false flag, which keeps the restore group hidden.
KXPopup_Setting::RestoreHook& Restore() {
    static KXPopup_Setting::RestoreHook hook;
    return hook;
}

OptionStore* Options() {
    return SingletonHelper<OptionStore>::Instance();
}

// Keeps the two nodes opposite, so one picture of the pair is on while the other is off; a ref
// that is not set is passed over.
void ShowPair(const engine::Ref<engine::Node>& on, const engine::Ref<engine::Node>& off, bool isOn) {
    if (engine::Node* node = on.Get()) {
        node->SetActive(isOn);
    }
    if (engine::Node* node = off.Get()) {
        node->SetActive(!isOn);
    }
}

}  // namespace

void KXPopup_Setting::SetRestoreHook(RestoreHook hook) {
    Restore() = std::move(hook);
}

bool KXPopup_Setting::OnInitialize() {
    BindPopupButton(m_BGMButton, "OnClickBGM", [this] { OnClickBGM(); });
    BindPopupButton(m_SFXButton, "OnClickSFX", [this] { OnClickSFX(); });
    BindPopupButton(m_PushButton, "OnClickPush", [this] { OnClickPush(); });
    BindPopupButton(m_GDPRButton, "OnClickGDPR", [this] { OnClickGDPR(); });
    BindPopupButton(m_LanguageButton, "OnClickChangeLanguage", [this] { OnClickChangeLanguage(); });
    BindPopupButton(m_RestoreButton, "OnClickRestore", [this] { OnClickRestore(); });
    BindPopupButton(m_QuitButton, "OnClickApplicationQuit", [this] { OnClickApplicationQuit(); });
    BindPopupButton(m_DeveloperButton, "OnClickDeveloper", [this] { OnClickDeveloper(); });
    return true;
}

// A null pointer also gives null from the cast, so missing data is refused like data of another
// kind.
bool KXPopup_Setting::CanAcceptData(const PopupData* data) {
    return dynamic_cast<const SettingData*>(data) != nullptr;
}

bool KXPopup_Setting::OnShow(PopupData&) {
    // The taps have to come within one showing; opening the popup again starts the count at zero.
    developerTaps_ = 0;
    Refresh();
    return true;
}

void KXPopup_Setting::Refresh() {
    ShowPair(m_RestoreGroup, m_NoneRestoreGroup, Restore().StoreNeedsRestore);
    // Both conditions are needed: an EU player who has not consented gets the other group.
    ShowPair(m_GdprGroup, m_NoneGdprGroup, AppEnvironment::IsEuCountry() && GdprConsentPrefs::IsConsented());
    if (engine::Node* cheat = m_btnCheatGroup.Get()) {
        cheat->SetActive(false);
    }
    RefreshSound();
    RefreshPush();
    if (auto* language = m_LBLanguage.Get()) {
        language->SetText(std::string(AppEnvironment::GetLanguageDisplayName()));
    }
}

void KXPopup_Setting::RefreshSound() {
    // Without a store the pictures show the defaults of the data type.
    const KXSoundOptionData sound = Options() != nullptr ? Options()->GetSoundOption() : KXSoundOptionData{};
    ShowPair(m_BGMSP_ButtonActive, m_BGMSP_ButtonDeactive, !sound.MasterBGMMute);
    ShowPair(m_SFXSP_ButtonActive, m_SFXSP_ButtonDeactive, !sound.SFXMute);
}

void KXPopup_Setting::RefreshPush() {
    const KXPushOptionData push = Options() != nullptr ? Options()->GetPushOption() : KXPushOptionData{};
    ShowPair(m_Push_ButtonActive, m_Push_ButtonDeactive, push.UsePush);
}

void KXPopup_Setting::OnClickBGM() {
    if (Options() == nullptr) {
        return;
    }
    // Works on the whole sound record, so writing it back keeps the other mute flag as it was
    // read.
    KXSoundOptionData sound = Options()->GetSoundOption();
    sound.MasterBGMMute = !sound.MasterBGMMute;
    Options()->SetSoundOption(sound);
    if (auto* manager = SingletonHelper<KXSoundManager>::Instance()) {
        manager->SetBGMMute(sound.MasterBGMMute);
    }
    RefreshSound();
}

void KXPopup_Setting::OnClickSFX() {
    if (Options() == nullptr) {
        return;
    }
    KXSoundOptionData sound = Options()->GetSoundOption();
    sound.SFXMute = !sound.SFXMute;
    Options()->SetSoundOption(sound);
    if (auto* manager = SingletonHelper<KXSoundManager>::Instance()) {
        manager->SetUIMute(sound.SFXMute);
    }
    RefreshSound();
}

void KXPopup_Setting::OnClickPush() {
    if (Options() == nullptr) {
        return;
    }
    KXPushOptionData push = Options()->GetPushOption();
    // Kept from before the flip to choose the toast: on before means the text for off, 636162.
    const bool wasOn = push.UsePush;
    push.UsePush = !push.UsePush;
    Options()->SetPushOption(push);
    PopupHelper::ShowDatedToast(PopupHelper::Text(wasOn ? kPushOffText : kPushOnText), {0, 0, 0});
    RefreshPush();
}

void KXPopup_Setting::OnClickGDPR() {
    auto data = std::make_shared<KXPopup_EUGDPR::EUGDPRData>();
    data->mode = ConsentPopupType::Agree_Disagree;
    data->showCloseButton = false;
    data->SetCallbacks([](PopupData&) { PopupHelper::ShowGDPRApplicationQuitPopup(); }, [](PopupData&) {});
    PopupHelper::OpenPopup(data);
}

void KXPopup_Setting::OnClickChangeLanguage() {
    auto data = std::make_shared<KXPopup_SelectLanguageList::SelectLanguageListData>();
    data->SetCallbacks([](PopupData&) {}, [](PopupData&) {});
    PopupHelper::OpenPopup(data);
}

void KXPopup_Setting::OnClickRestore() {
    // Calling an empty std::function throws, so without a hook the tap does nothing.
    if (Restore().Restore) {
        Restore().Restore();
    }
}

void KXPopup_Setting::OnClickApplicationQuit() {
    PopupHelper::ShowApplicationQuitPopup();
}

void KXPopup_Setting::OnClickDeveloper() {
    // Taps one to nine return here; the tenth and later ones in the same showing flip the mode.
    if (++developerTaps_ < kDeveloperTapCount) {
        return;
    }
    const bool developer = !AppStatePrefs::IsDeveloperMode();
    AppStatePrefs::SetDeveloperMode(developer ? 1 : 0);
    PopupHelper::ShowCommonPopupAutoHide(std::string("개발자 모드 변경 : ") + (developer ? "True" : "False"),
                                         {0, 0, 0}, true);
    if (IPopupHostService* host = SingletonHelper<IPopupHostService>::Instance()) {
        host->UpdateDevelopMode();
    }
}

// A clone starts with refs into the template it was copied from, and this points them at the
// clone's own nodes. A new ref field has to join the list of its type, or the copy would switch
// the template's nodes.
void KXPopup_Setting::RemapReferences(const engine::CloneMap& map) {
    KXPopupObject::RemapReferences(map);
    for (auto* ref : {&m_BGMSP_ButtonActive, &m_BGMSP_ButtonDeactive, &m_SFXSP_ButtonActive,
                      &m_SFXSP_ButtonDeactive, &m_Push_ButtonActive, &m_Push_ButtonDeactive, &m_RestoreGroup,
                      &m_NoneRestoreGroup, &m_GdprGroup, &m_NoneGdprGroup, &m_btnCheatGroup}) {
        *ref = map.Remap(*ref);
    }
    m_LBLanguage = map.Remap(m_LBLanguage);
    for (auto* ref : {&m_BGMButton, &m_SFXButton, &m_PushButton, &m_GDPRButton, &m_LanguageButton,
                      &m_RestoreButton, &m_QuitButton, &m_DeveloperButton}) {
        *ref = map.Remap(*ref);
    }
}

}  // namespace kx
