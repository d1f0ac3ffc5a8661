#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/core/input/InputEventHandler.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Animator.h"
#include "popups/core/framework/PopupData.h"
#include "uikit/anim/KXAutoPlayTween.h"

namespace kx {

// The base of every popup: a node made once from its template, then shown and hidden again and again.
// Shown popups sit on the back-key stack (the one shown last on top); the open tweens play forward when
// it appears. Every way of closing first tells the manager (the on-close callback), then hides; a
// confirm or cancel then runs the request's callback once.
class KXPopupObject : public KXAutoPlayTween, public InputEventHandler {
public:
    using CloseCallback = std::function<void(KXPopupObject&)>;
    static constexpr const char* kCloseLockName = "DelayPOPupHide";

    // Template settings.
    bool m_UseEscapeEventAnimation = false;
    engine::Ref<engine::ui::Animator> m_Animator;
    std::string m_AnimatorOpenName = "Open";
    std::string m_AnimatorCloseName = "Close";

    KXPopupObject() = default;
    // Copies the settings; the run-time state (data, callbacks, initialised flag) starts empty.
    KXPopupObject(const KXPopupObject& other);
    std::unique_ptr<engine::Component> Clone() const override = 0;

    bool Initialize(CloseCallback onClose);
    void Release();
    bool DoInit() const { return initialized_; }

    // The request to show; the manager stores it before Show.
    void SetPopupData(std::shared_ptr<PopupData> data) { data_ = std::move(data); }
    const std::shared_ptr<PopupData>& GetPopupData() const { return data_; }
    // The kind of the current data; None while hidden.
    PopupKind PopupType() const { return data_ ? data_->GetKind() : PopupKind::None; }

    // Whether the popup takes this request (its own data record type).
    bool Accepts(const PopupData* data) { return data != nullptr && CanAcceptData(data); }
    bool Show();
    void PlayShowAnimation();
    // Cancels; with a close animation (and not immediate) after it has played.
    void Close(bool immediate);
    void Confirm();
    // Plays the open tweens backwards, then cancels.
    void CloseDirect();
    // Hides at once; no callback runs.
    void CloseNoResponse();
    void UpdateDirect(std::shared_ptr<PopupData> data);
    void SetParent(engine::Node* parent);
    // The popup node is active in the hierarchy (also while its close animation plays).
    bool IsShow() const;
    // The animator (if any) has played its state through and no open tween still runs.
    bool IsOpenAnimationDone() const;

    bool OnInputEvent(InputEventKind kind) override;

    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    virtual void OnRelease() {}
    // Takes the popup's own data record and fills the widgets; true when it can be shown.
    virtual bool OnShow(PopupData& data) { return false; }
    virtual bool OnUpdateData(PopupData& data) { return false; }
    // Popups drop their typed data here.
    virtual void OnHide() {}
    // True only for a record of the popup's own data type.
    virtual bool CanAcceptData(const PopupData* data) { return data != nullptr; }
    // While shown: consumed, and closes once the open animation is done.
    virtual bool OnBackKey();
    virtual bool OnInitialize() { return false; }

private:
    void NotifyClosing();
    void Hide();
    void FinishClose(bool confirmed);
    engine::Routine CloseAfter(float seconds);
    void ReleaseCloseLock();

    bool initialized_ = false;
    // The input lock of a close animation; released by whatever hides the popup.
    bool holdsCloseLock_ = false;
    CloseCallback onClose_;
    std::shared_ptr<PopupData> data_;
};

}  // namespace kx
