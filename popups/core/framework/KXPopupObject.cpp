/*
 * Carries the life cycle shared by the popups: Initialize once, Show with data already set, then
 * one of several closing calls. Show joins the input list, activates the node and lets the
 * subclass fill it through OnShow. The closing calls differ in animation and answer, but they all
 * end in Hide, which leaves the input list, drops the data and deactivates the node. Except for
 * CloseNoResponse, they go through FinishClose, which then runs the confirm or cancel callback.
 */
#include "popups/core/framework/KXPopupObject.h"

#include <utility>

#include "app/core/input/KXInputHelper.h"
#include "app/core/input/KXInputLocker.h"
#include "engine/CloneMap.h"
#include "foundation/nodes/TransformUtil.h"
#include "foundation/singleton/SingletonHelper.h"

namespace kx {
namespace {

KXInputHelper* InputHelper() {
    return SingletonHelper<KXInputHelper>::Instance();
}

}  // namespace

KXPopupObject::KXPopupObject(const KXPopupObject& other)
    : KXAutoPlayTween(other),
      m_UseEscapeEventAnimation(other.m_UseEscapeEventAnimation),
      m_Animator(other.m_Animator),
      m_AnimatorOpenName(other.m_AnimatorOpenName),
      m_AnimatorCloseName(other.m_AnimatorCloseName) {}

bool KXPopupObject::Initialize(CloseCallback onClose) {
    // A repeated call succeeds but keeps the first close callback. After a failed OnInitialize
    // nothing is stored, so the call can be tried again.
    if (initialized_) {
        return true;
    }
    if (!OnInitialize()) {
        return false;
    }
    onClose_ = std::move(onClose);
    initialized_ = true;
    return true;
}

void KXPopupObject::Release() {
    if (!initialized_) {
        return;
    }
    OnRelease();
    data_.reset();
    initialized_ = false;
}

bool KXPopupObject::Show() {
    if (!data_ || !CanAcceptData(data_.get())) {
        return false;
    }
    // A toast stays out of the input list, so the back key goes to the popup beneath it.
    if (data_->GetKind() != PopupKind::CommonAutoHide) {
        if (KXInputHelper* helper = InputHelper()) {
            helper->AddLast(this);
        }
    }
    engine::Node& node = GetNode();
    // Read before activation, since afterwards it would be true in any active parent. A popup that
    // is already visible gets its new data without the opening tween playing again.
    const bool wasShown = node.IsActiveInHierarchy();
    node.SetActive(true);
    // OnShow may replace the data (a popup opening another of its kind), so it gets its own reference.
    std::shared_ptr<PopupData> data = data_;
    if (!OnShow(*data)) {
        // A refused show is undone without running either callback of the data.
        data_.reset();
        node.SetActive(false);
        if (KXInputHelper* helper = InputHelper()) {
            helper->Remove(this);
        }
        return false;
    }
    if (!wasShown) {
        PlayForward();
    }
    return true;
}

void KXPopupObject::PlayShowAnimation() {
    engine::ui::Animator* animator = m_Animator.Get();
    if (animator == nullptr || m_AnimatorOpenName.empty()) {
        return;
    }
    animator->Play(m_AnimatorOpenName);
    // Applies the first frame at once, so the popup is not drawn for a frame in its old pose.
    animator->Evaluate(0);
}

void KXPopupObject::Close(bool immediate) {
    NotifyClosing();
    engine::ui::Animator* animator = m_Animator.Get();
    // Any missing piece of the animation, or a popup not on screen, means closing at once. Every
    // path of this method counts as a cancel.
    if (immediate || animator == nullptr || m_AnimatorCloseName.empty() || !IsShow()) {
        FinishClose(false);
        return;
    }
    animator->Play(m_AnimatorCloseName);
    animator->Evaluate(0);
    // Evaluate has already made the close state current, so its length is the one read here: a
    // clip of 0.5 s delays the cancel callback by about 0.5 s.
    StartRoutine(CloseAfter(animator->GetCurrentAnimatorStateInfo(0).length));
}

engine::Routine KXPopupObject::CloseAfter(float seconds) {
    // Input is locked while the animation plays. The flag keeps a second Close from taking the
    // lock twice, and Hide releases it.
    if (KXInputLocker* locker = SingletonHelper<KXInputLocker>::Instance(); locker && !holdsCloseLock_) {
        holdsCloseLock_ = locker->DirectLock(kCloseLockName);
    }
    co_await engine::WaitSeconds{seconds};
    co_await engine::WaitEndOfFrame{};
    FinishClose(false);
}

// A popup hidden another way while its close animation played (closed without response, destroyed)
// stops the routine that would have released the lock, so hiding releases it.
void KXPopupObject::ReleaseCloseLock() {
    if (!holdsCloseLock_) {
        return;
    }
    holdsCloseLock_ = false;
    if (KXInputLocker* locker = SingletonHelper<KXInputLocker>::Instance()) {
        locker->DirectUnLock(kCloseLockName);
    }
}

void KXPopupObject::Confirm() {
    NotifyClosing();
    FinishClose(true);
}

void KXPopupObject::CloseDirect() {
    NotifyClosing();
    // If the reverse tween starts, its end finishes the close; if it does not, the close is
    // finished here, so the cancel callback is not lost.
    const bool played = IsShow() && PlayReverse([this] { FinishClose(false); });
    if (!played) {
        FinishClose(false);
    }
}

// Hides without telling the caller: the data is dropped and neither confirm nor cancel runs.
void KXPopupObject::CloseNoResponse() {
    NotifyClosing();
    Hide();
}

void KXPopupObject::UpdateDirect(std::shared_ptr<PopupData> data) {
    if (data) {
        OnUpdateData(*data);
    }
}

void KXPopupObject::SetParent(engine::Node* parent) {
    if (parent != nullptr) {
        TransformUtil::AttachChild(&parent->GetTransform(), &GetNode().GetTransform());
    }
}

bool KXPopupObject::IsShow() const {
    return GetNode().IsActiveInHierarchy();
}

bool KXPopupObject::IsOpenAnimationDone() const {
    if (const engine::ui::Animator* animator = m_Animator.Get()) {
        // normalizedTime reaches 1 when the clip has played once; at 0.4, for example, the popup
        // still counts as opening.
        if (animator->GetCurrentAnimatorStateInfo(0).normalizedTime < 1) {
            return false;
        }
    }
    return !IsPlaying();
}

bool KXPopupObject::OnInputEvent(InputEventKind kind) {
    return kind == InputEventKind::Escape && OnBackKey();
}

bool KXPopupObject::OnBackKey() {
    if (!IsShow()) {
        return false;
    }
    if (IsOpenAnimationDone()) {
        // The setting is inverted because Close takes "immediate": with the setting on, it passes
        // false and the close animation plays. During the opening the key is consumed but does
        // nothing.
        Close(!m_UseEscapeEventAnimation);
    }
    return true;
}

void KXPopupObject::OnDestroy() {
    ReleaseCloseLock();
    if (KXInputHelper* helper = InputHelper()) {
        helper->Remove(this);
    }
}

void KXPopupObject::RemapReferences(const engine::CloneMap& map) {
    KXAutoPlayTween::RemapReferences(map);
    m_Animator = map.Remap(m_Animator);
}

// A normal close calls this twice, at the request and again from Hide, so the callback has to
// accept a popup it has already handled.
void KXPopupObject::NotifyClosing() {
    if (onClose_) {
        onClose_(*this);
    }
}

// Tells the manager again: a popup re-opened while its close animation played rejoined the open list.
void KXPopupObject::Hide() {
    NotifyClosing();
    ReleaseCloseLock();
    OnHide();
    if (KXInputHelper* helper = InputHelper()) {
        helper->Remove(this);
    }
    data_.reset();
    GetNode().SetActive(false);
}

void KXPopupObject::FinishClose(bool confirmed) {
    // Hide drops the member, so this reference keeps the data alive for the callbacks. They run
    // after Hide so that one that shows this popup again does not have its new data wiped.
    std::shared_ptr<PopupData> data = data_;
    Hide();
    if (!data) {
        return;
    }
    if (confirmed) {
        data->InvokeConfirm();
    } else {
        data->InvokeCancel();
    }
    data->ClearCallbacks();
}

}  // namespace kx
