#include "app/core/input/KXInputHelper.h"

#include <algorithm>
#include <vector>

#include "engine/ui/Input.h"

namespace kx {

bool KXInputHelper::AddLast(InputEventHandler* handler) {
    Remove(handler);
    handlers_.push_back(handler);
    return true;
}

bool KXInputHelper::AddFirst(InputEventHandler* handler) {
    Remove(handler);
    handlers_.push_front(handler);
    return true;
}

bool KXInputHelper::AddBefore(InputEventHandler* target, InputEventHandler* handler) {
    if (!Contains(target)) {
        return false;
    }
    if (target == handler) {
        return true;
    }
    Remove(handler);
    handlers_.insert(std::find(handlers_.begin(), handlers_.end(), target), handler);
    return true;
}

void KXInputHelper::Remove(InputEventHandler* handler) {
    handlers_.remove(handler);
}

bool KXInputHelper::Contains(const InputEventHandler* handler) const {
    return std::find(handlers_.begin(), handlers_.end(), handler) != handlers_.end();
}

bool KXInputHelper::Dispatch(InputEventKind kind) {
    // A handler may change the stack while it runs (a popup closing on the back key); walk a copy and
    // skip entries that left the stack meanwhile, so no removed handler is called.
    const std::vector<InputEventHandler*> snapshot(handlers_.rbegin(), handlers_.rend());
    for (InputEventHandler* handler : snapshot) {
        if (Contains(handler) && handler->OnInputEvent(kind)) {
            return true;
        }
    }
    return false;
}

void KXInputHelper::Update() {
    if (!paused_ && engine::ui::Input::GetBackKeyDown()) {
        Dispatch(InputEventKind::Escape);
    }
}

}  // namespace kx
