/*
 * Reports ready in the first step of its start routine and handles input from then until its
 * release.
 */
#include "app/scenes/BlankFramework.h"

#include "app/core/input/KXInputHelper.h"
#include "foundation/singleton/SingletonHelper.h"
#include "popups/core/helper/PopupHelper.h"

namespace kx {

engine::Routine BlankFramework::OnStartRoutine() {
    if (KXInputHelper* helper = SingletonHelper<KXInputHelper>::Instance()) {
        helper->AddFirst(this);
    }
    SetReady(true);
    co_await engine::WaitNextFrame{};
}

void BlankFramework::OnRelease() {
    if (KXInputHelper* helper = SingletonHelper<KXInputHelper>::Instance()) {
        helper->Remove(this);
    }
}

bool BlankFramework::OnInputEvent(InputEventKind kind) {
    if (kind == InputEventKind::Escape && !PopupHelper::IsAnyPopupOpen()) {
        PopupHelper::ShowApplicationQuitPopup();
    }
    // Consumed in either case; with a popup already open, the back key does not add a quit popup
    // on top.
    return true;
}

}  // namespace kx
