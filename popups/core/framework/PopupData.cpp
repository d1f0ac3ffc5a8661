#include "popups/core/framework/PopupData.h"

#include <utility>

namespace kx {

bool PopupData::IsKind(const PopupData* data, PopupKind kind) {
    return data != nullptr && data->kind_ == kind;
}

void PopupData::SetCallbacks(Callback confirm, Callback cancel) {
    confirm_ = std::move(confirm);
    cancel_ = std::move(cancel);
}

void PopupData::ClearCallbacks() {
    confirm_ = nullptr;
    cancel_ = nullptr;
}

// A copy runs, so a callback may replace or clear the record's callbacks while it runs.
void PopupData::InvokeConfirm() {
    if (Callback callback = confirm_) {
        callback(*this);
    }
}

void PopupData::InvokeCancel() {
    if (Callback callback = cancel_) {
        callback(*this);
    }
}

}  // namespace kx
