/*
 * Collects input actions in one vector and passes them to a borrowed handler, choosing the handler
 * call by the action's mode. A dispatch empties the vector, so actions that are pending while no
 * handler is set are dropped and not kept for a later one.
 */
#include "ingame/input/IngameInputActionList.h"

#include "ingame/input/IIngameInputHandler.h"

namespace kx {

IngameInputActionList::IngameInputActionList() {
    pending_.reserve(2);
}

bool IngameInputActionList::Init(IIngameInputHandler* handler) {
    handler_ = handler;
    return true;
}

void IngameInputActionList::DispatchPending() {
    // By index and by copy: a handler may add actions while it runs, and they are dispatched in this pass.
    for (std::size_t i = 0; handler_ != nullptr && i < pending_.size(); ++i) {
        // An Add from inside the handler can reallocate the vector, which would leave a reference
        // to this element dangling.
        const IngameInputAction action = pending_[i];
        switch (action.Mode) {
            case SelectMode::SwapBlock:
                handler_->SwapBlock(action.Arg1, action.Arg2);
                break;
            case SelectMode::SrcSelectSwapBlock:
                handler_->SrcSelectSwapBlock(action.Arg1);
                break;
            case SelectMode::SelectBlock:
                handler_->SelectBlock(action.Arg1);
                break;
            case SelectMode::SelectItem:
                handler_->SelectItem(action.Arg1);
                break;
            case SelectMode::CancelSelectBlockMode:
                handler_->CancelSelectBlockMode();
                break;
            default:
                break;
        }
    }
    pending_.clear();
}

// Calling this from inside a handler call also ends a running dispatch, as the loop tests the
// handler again before each action.
void IngameInputActionList::Release() {
    pending_.clear();
    handler_ = nullptr;
}

}  // namespace kx
