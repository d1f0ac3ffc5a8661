#pragma once

#include <vector>

#include "ingame/input/IngameInputAction.h"

namespace kx {

class IIngameInputHandler;

// The input actions of the frame, handed to the handler in the order they were added.
class IngameInputActionList {
public:
    IngameInputActionList();

    bool Init(IIngameInputHandler* handler);
    void Add(const IngameInputAction& action) { pending_.push_back(action); }
    // Inline check: most frames have no action to dispatch.
    void DispatchAll() {
        if (!pending_.empty()) {
            DispatchPending();
        }
    }
    void Release();

    const std::vector<IngameInputAction>& Pending() const { return pending_; }

private:
    void DispatchPending();

    IIngameInputHandler* handler_ = nullptr;
    std::vector<IngameInputAction> pending_;
};

}  // namespace kx
