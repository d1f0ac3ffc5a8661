/*
 * Keeps one overlay node for blocking messages and reports the player's answer through a callback.
 * Show creates the node if needed, overwrites its texts, buttons and callback, and activates it.
 * Enabling the node registers it for input and disabling removes it, so hiding is enough to give
 * the back key up. Clicks and the Escape key both end in OnClickConfirm or OnClickClose, which
 * call back with true or false.
 */
#include "popups/core/dialogs/KXUIGlobalError.h"

#include <utility>

#include "app/core/input/KXInputHelper.h"
#include "app/core/input/KXInputLocker.h"
#include "engine/CloneMap.h"
#include "engine/Log.h"
#include "foundation/nodes/NodeUtil.h"
#include "foundation/resources/ResourceLoader.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/time/TimeHelper.h"
#include "popups/core/framework/PopupButtonBinding.h"

namespace kx {
namespace {

// A function-local static is built on first use, so it does not depend on the order in which
// global objects are constructed.
engine::Ref<KXUIGlobalError>& InstanceSlot() {
    static engine::Ref<KXUIGlobalError> instance;
    return instance;
}

KXUIGlobalError* CreateOverlay() {
    const engine::Node* prototype = ResourceLoader::Load<engine::Node>(KXUIGlobalError::TemplatePath);
    if (prototype == nullptr) {
        engine::Log::Error(std::string("the global error template is missing: ") +
                           KXUIGlobalError::TemplatePath);
        return nullptr;
    }
    engine::Node* node = NodeUtil::Instantiate(prototype);
    if (node == nullptr) {
        return nullptr;
    }
    node->SetName(prototype->GetName());
    // The slot outlives a scene, so the node has to as well.
    node->SetSurviveSceneLoad(true);
    auto* overlay = node->GetComponent<KXUIGlobalError>();
    if (overlay == nullptr) {
        // A template without the component would otherwise leave a node behind on every Show, as
        // nothing else refers to it.
        NodeUtil::DestroyNow(node);
    }
    return overlay;
}

}  // namespace

// The button type is run-time state as well and starts as Confirm in a clone.
KXUIGlobalError::KXUIGlobalError(const KXUIGlobalError& other)
    : Cloneable(other),
      m_Title(other.m_Title),
      m_Context(other.m_Context),
      m_InfiniteShow(other.m_InfiniteShow),
      m_LocalLabels(other.m_LocalLabels),
      m_ButtonGroup(other.m_ButtonGroup),
      m_ConfirmButtons(other.m_ConfirmButtons),
      m_CloseButtons(other.m_CloseButtons) {}

bool KXUIGlobalError::Show(bool unlockInput, const std::string& title, const std::string& message,
                           GlobalErrorButtonType buttonType, ResultCallback resultCallback,
                           bool infiniteShow) {
    KXUIGlobalError* overlay = GetInstance();
    if (overlay == nullptr) {
        overlay = CreateOverlay();
        if (overlay == nullptr) {
            return false;
        }
        InstanceSlot() = overlay;
    }
    if (auto* label = overlay->m_Title.Get()) {
        label->SetText(title);
    }
    if (auto* label = overlay->m_Context.Get()) {
        label->SetText(message);
    }
    // A second Show takes over the same overlay: the callback of the earlier message is replaced
    // without being called.
    overlay->callback_ = std::move(resultCallback);
    overlay->m_InfiniteShow = infiniteShow;
    overlay->buttonType_ = buttonType;
    ActivateOnlyGroup(overlay->m_ButtonGroup, static_cast<int>(buttonType));

    // The time scale goes back to 1 even if the game was paused or slowed, and hiding does not
    // restore the earlier value.
    TimeHelper::SetTimeScale(1);
    if (unlockInput) {
        if (KXInputLocker* locker = SingletonHelper<KXInputLocker>::Instance()) {
            locker->UnLockAll();
        }
    }
    overlay->GetNode().SetActive(true);
    return true;
}

bool KXUIGlobalError::IsActive() {
    KXUIGlobalError* overlay = GetInstance();
    return overlay != nullptr && overlay->GetNode().IsActiveInHierarchy();
}

KXUIGlobalError* KXUIGlobalError::GetInstance() {
    return InstanceSlot().Get();
}

void KXUIGlobalError::DestroyInstance() {
    if (KXUIGlobalError* overlay = GetInstance()) {
        NodeUtil::DestroyNow(&overlay->GetNode());
    }
    InstanceSlot().Reset();
}

void KXUIGlobalError::OnClickConfirm() {
    // Copied rather than moved, because an infinite overlay stays up and needs the callback for
    // its next click. The local copy also stays valid if the callback itself calls Show, which
    // replaces the member.
    ResultCallback callback = callback_;
    if (!m_InfiniteShow) {
        callback_ = nullptr;
        Hide();
    }
    if (callback) {
        callback(true);
    }
}

void KXUIGlobalError::OnClickClose() {
    // A single OK button has no other answer, so closing counts as yes. This path also keeps an
    // infinite overlay on screen; a YesNo overlay is hidden by no even when it is infinite.
    if (buttonType_ == GlobalErrorButtonType::Confirm) {
        OnClickConfirm();
        return;
    }
    ResultCallback callback = std::move(callback_);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    callback_ = nullptr;
    // Hidden before the call, so that a new message shown from inside the callback is not hidden
    // right after.
    Hide();
    if (callback) {
        callback(false);
    }
}

bool KXUIGlobalError::OnInputEvent(InputEventKind kind) {
    if (kind != InputEventKind::Escape) {
        return true;
    }
    if (!GetNode().IsActiveInHierarchy()) {
        return false;
    }
    OnClickClose();
    return true;
}

void KXUIGlobalError::Awake() {
    BindPopupButtons(m_ConfirmButtons, "OnClickConfirm", [this] { OnClickConfirm(); });
    BindPopupButtons(m_CloseButtons, "OnClickClose", [this] { OnClickClose(); });
}

void KXUIGlobalError::OnEnable() {
    if (KXInputHelper* helper = SingletonHelper<KXInputHelper>::Instance()) {
        helper->AddLast(this);
    }
    // The fixed labels are translated again at each enabling, so a language change since the last
    // message is picked up.
    for (const auto& ref : m_LocalLabels) {
        if (KXUITextTranslation* label = ref.Get()) {
            label->UpdateText();
        }
    }
}

void KXUIGlobalError::OnDisable() {
    if (KXInputHelper* helper = SingletonHelper<KXInputHelper>::Instance()) {
        helper->Remove(this);
    }
}

void KXUIGlobalError::OnDestroy() {
    // The input helper holds a plain pointer to this object, so it must be gone from there before
    // the object is.
    OnDisable();
}

void KXUIGlobalError::RemapReferences(const engine::CloneMap& map) {
    m_Title = map.Remap(m_Title);
    m_Context = map.Remap(m_Context);
    RemapAll(m_LocalLabels, map);
    RemapAll(m_ButtonGroup, map);
    RemapAll(m_ConfirmButtons, map);
    RemapAll(m_CloseButtons, map);
}

void KXUIGlobalError::Hide() {
    GetNode().SetActive(false);
}

}  // namespace kx
