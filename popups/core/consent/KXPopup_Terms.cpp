/*
 * Runs the agreement popup around two flags, each flipped by its own button, and a confirm that
 * follows once both are set. OnShow fills the labels from text assets, draws the ticks from the
 * flags and rewinds the panels. A click flips one flag, redraws and runs TestCompletion, which
 * with both set turns on the locker group, shows a toast and starts ConfirmLater. The flags belong
 * to the object, not to its data, so neither showing nor hiding changes them.
 */
#include "popups/core/consent/KXPopup_Terms.h"

#include "engine/Asset.h"
#include "engine/CloneMap.h"
#include "foundation/resources/ResourceLoader.h"
#include "foundation/singleton/SingletonHelper.h"
#include "popups/core/dialogs/KXUIGlobalError.h"
#include "popups/core/framework/PopupButtonBinding.h"
#include "popups/core/helper/IPopupHostService.h"
#include "popups/core/helper/PopupHelper.h"

namespace kx {
namespace {

constexpr uint32_t kAgreedNoticeText = 635906;

void SetActive(const engine::Ref<engine::Node>& node, bool active) {
    if (engine::Node* live = node.Get()) {
        live->SetActive(active);
    }
}

}  // namespace

// The data and both agreement flags are left out, so a clone starts with no data and nothing
// ticked. A new template field has to be added here, and in RemapReferences too if it is a
// reference.
KXPopup_Terms::KXPopup_Terms(const KXPopup_Terms& other)
    : Cloneable(other),
      m_TermsLabel(other.m_TermsLabel),
      m_TermsCheckSprite(other.m_TermsCheckSprite),
      m_InfoCollectLabel(other.m_InfoCollectLabel),
      m_InfoCollectCheckSprite(other.m_InfoCollectCheckSprite),
      m_LockerGroup(other.m_LockerGroup),
      m_OffsetTransform(other.m_OffsetTransform),
      m_PanelList(other.m_PanelList),
      m_TermsButton(other.m_TermsButton),
      m_InfoCollectButton(other.m_InfoCollectButton) {}

std::string KXPopup_Terms::LoadTermsText(const std::string& name) {
    const std::string path = std::string("Terms/") + kTextFolder + "/" + name;
    // Read and let go at once: the texts are shown once per start.
    if (auto asset = ResourceLoader::Load<engine::TextAsset>(path)) {
        return asset->GetText();
    }
    // A missing asset does not stop the popup: the label shows this word and both buttons still
    // work.
    return "empty";
}

bool KXPopup_Terms::OnInitialize() {
    BindPopupButton(m_TermsButton, "OnClickTerms", [this] { OnClickTerms(); });
    BindPopupButton(m_InfoCollectButton, "OnClickPersonalInfoCollect",
                    [this] { OnClickPersonalInfoCollect(); });
    return true;
}

// The cast gives null for null data as well as for another type, so both are refused before OnShow
// runs.
bool KXPopup_Terms::CanAcceptData(const PopupData* data) {
    return dynamic_cast<const TermsData*>(data) != nullptr;
}

bool KXPopup_Terms::OnShow(PopupData&) {
    data_ = std::dynamic_pointer_cast<TermsData>(GetPopupData());
    if (!data_) {
        return false;
    }
    // TestCompletion turns the group on and does not turn it off again, so each show starts by
    // clearing it.
    SetActive(m_LockerGroup, false);
    if (auto* label = m_TermsLabel.Get()) {
        label->SetText(LoadTermsText(kTermsTextName));
    }
    if (auto* label = m_InfoCollectLabel.Get()) {
        label->SetText(LoadTermsText(kInfoCollectTextName));
    }
    RefreshTicks();
    // Done after the labels have their new texts, so the rewind applies to the content now shown.
    for (const auto& ref : m_PanelList) {
        if (auto* scroll = ref.Get()) {
            scroll->ResetPosition();
        }
    }
    return true;
}

void KXPopup_Terms::OnHide() {
    data_.reset();
}

void KXPopup_Terms::OnClickTerms() {
    termsAgreed_ = !termsAgreed_;
    RefreshTicks();
    TestCompletion();
}

void KXPopup_Terms::OnClickPersonalInfoCollect() {
    infoCollectAgreed_ = !infoCollectAgreed_;
    RefreshTicks();
    TestCompletion();
}

void KXPopup_Terms::RefreshTicks() {
    if (auto* tick = m_TermsCheckSprite.Get()) {
        tick->GetNode().SetActive(termsAgreed_);
    }
    if (auto* tick = m_InfoCollectCheckSprite.Get()) {
        tick->GetNode().SetActive(infoCollectAgreed_);
    }
}

void KXPopup_Terms::TestCompletion() {
    if (!termsAgreed_ || !infoCollectAgreed_) {
        return;
    }
    SetActive(m_LockerGroup, true);
    // Stays at the origin when the template has no offset node; the toast is then shown there.
    engine::Vec3 position{0, 0, 0};
    if (engine::Node* offset = m_OffsetTransform.Get()) {
        position = offset->GetTransform().GetLocalPosition();
    }
    PopupHelper::ShowDatedToast(PopupHelper::Text(kAgreedNoticeText), position);
    StartRoutine(ConfirmLater());
}

// The wait leaves the toast time to be read. Confirm then hides the popup and runs the confirm
// callback of its data.
engine::Routine KXPopup_Terms::ConfirmLater() {
    co_await engine::WaitSeconds{kConfirmDelaySeconds};
    co_await engine::WaitEndOfFrame{};
    Confirm();
}

// Before both ticks the only way out is quitting the game.
bool KXPopup_Terms::OnBackKey() {
    // Both ticks are set, so the delayed confirm is already on its way. The key is consumed
    // without closing, which keeps the cancel callback from running instead.
    if (termsAgreed_ && infoCollectAgreed_) {
        return true;
    }
    KXUIGlobalError::Show(true, PopupHelper::Text(PopupHelper::kErrorTitleText),
                          PopupHelper::Text(PopupHelper::kQuitQuestionText), GlobalErrorButtonType::YesNo,
                          [](bool yes) {
                              // The host is looked up when the answer comes, not when the question
                              // is shown. On no, nothing happens here and the popup stays as it
                              // was under the overlay.
                              IPopupHostService* host = SingletonHelper<IPopupHostService>::Instance();
                              if (yes && host != nullptr) {
                                  host->QuitApplication();
                              }
                          });
    return true;
}

void KXPopup_Terms::RemapReferences(const engine::CloneMap& map) {
    KXPopupObject::RemapReferences(map);
    m_TermsLabel = map.Remap(m_TermsLabel);
    m_TermsCheckSprite = map.Remap(m_TermsCheckSprite);
    m_InfoCollectLabel = map.Remap(m_InfoCollectLabel);
    m_InfoCollectCheckSprite = map.Remap(m_InfoCollectCheckSprite);
    m_LockerGroup = map.Remap(m_LockerGroup);
    m_OffsetTransform = map.Remap(m_OffsetTransform);
    RemapAll(m_PanelList, map);
    m_TermsButton = map.Remap(m_TermsButton);
    m_InfoCollectButton = map.Remap(m_InfoCollectButton);
}

}  // namespace kx
