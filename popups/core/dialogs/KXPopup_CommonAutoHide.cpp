/*
 * Shows a message that closes itself: OnShow sets the text, sizes the backdrop, places the holder
 * and starts HideLater, which waits and then closes through the reversed show tween. The tween
 * duration is set separately before each direction, because both use the same tween.
 */
#include "popups/core/dialogs/KXPopup_CommonAutoHide.h"

#include "engine/CloneMap.h"

namespace kx {

KXPopup_CommonAutoHide::KXPopup_CommonAutoHide(const KXPopup_CommonAutoHide& other)
    : Cloneable(other),
      m_PositionTransform(other.m_PositionTransform),
      m_ContextLabel(other.m_ContextLabel),
      m_Backdrop(other.m_Backdrop),
      m_BackdropPadding(other.m_BackdropPadding),
      m_ShowTweenDuration(other.m_ShowTweenDuration),
      m_HideTweenDuration(other.m_HideTweenDuration),
      m_DelayHideTime(other.m_DelayHideTime) {}

bool KXPopup_CommonAutoHide::CanAcceptData(const PopupData* data) {
    return dynamic_cast<const AutoHideData*>(data) != nullptr;
}

bool KXPopup_CommonAutoHide::OnShow(PopupData&) {
    data_ = std::dynamic_pointer_cast<AutoHideData>(GetPopupData());
    if (!data_) {
        return false;
    }
    if (auto* label = m_ContextLabel.Get()) {
        label->SetText(data_->message);
        if (auto* backdrop = m_Backdrop.Get()) {
            // Measured after SetText, so the plate fits the new message. With the default padding
            // of 24, a text of 200 by 40 gets a plate of 248 by 64: the padding counts twice
            // across but once in height.
            const engine::ui::Vec2 printed = label->GetPrintedSize();
            backdrop->SetDimensions(static_cast<int>(printed.x) + 2 * m_BackdropPadding,
                                    static_cast<int>(printed.y) + m_BackdropPadding);
        }
    }
    if (engine::Node* holder = m_PositionTransform.Get()) {
        holder->GetTransform().SetLocalPosition(data_->position);
    }
    SetDuration(m_ShowTweenDuration);
    // A toast shown again while waiting starts its full delay anew; without this the older routine
    // would close the new message early.
    StopRoutine(hideRoutine_);
    hideRoutine_ = StartRoutine(HideLater());
    return true;
}

engine::Routine KXPopup_CommonAutoHide::HideLater() {
    co_await engine::WaitSeconds{m_DelayHideTime};
    co_await engine::WaitEndOfFrame{};
    // This routine is about to end, so the handle is dropped before closing and a later OnShow has
    // nothing old to stop.
    hideRoutine_ = {};
    SetDuration(m_HideTweenDuration);
    CloseDirect();
}

void KXPopup_CommonAutoHide::OnHide() {
    data_.reset();
}

void KXPopup_CommonAutoHide::OnRelease() {
    hideRoutine_ = {};
}

void KXPopup_CommonAutoHide::RemapReferences(const engine::CloneMap& map) {
    KXPopupObject::RemapReferences(map);
    m_PositionTransform = map.Remap(m_PositionTransform);
    m_ContextLabel = map.Remap(m_ContextLabel);
    m_Backdrop = map.Remap(m_Backdrop);
}

}  // namespace kx
