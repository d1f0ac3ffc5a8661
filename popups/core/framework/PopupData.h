#pragma once

#include <functional>

#include "popups/core/framework/PopupKind.h"

namespace kx {

// A request to show a popup: its kind and the answer callbacks. Each popup's own data record derives
// from it, fixes the kind and adds the popup's arguments. The caller makes one per request (as a
// std::shared_ptr); the popup keeps it while it is shown.
class PopupData {
public:
    using Callback = std::function<void(PopupData&)>;

    virtual ~PopupData() = default;

    // True when the record exists and has that kind.
    static bool IsKind(const PopupData* data, PopupKind kind);

    PopupKind GetKind() const { return kind_; }
    void SetCallbacks(Callback confirm, Callback cancel);
    void ClearCallbacks();
    bool HasConfirmCallback() const { return static_cast<bool>(confirm_); }
    bool HasCancelCallback() const { return static_cast<bool>(cancel_); }
    // Each calls its callback with this record when one is set.
    void InvokeConfirm();
    void InvokeCancel();

protected:
    explicit PopupData(PopupKind kind) : kind_(kind) {}
    PopupData(const PopupData&) = default;
    PopupData& operator=(const PopupData&) = default;

private:
    PopupKind kind_;
    Callback confirm_;
    Callback cancel_;
};

}  // namespace kx
