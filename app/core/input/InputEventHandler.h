#pragma once

#include "app/core/input/InputEventKind.h"

namespace kx {

// One entry of the back-key handler stack.
class InputEventHandler {
public:
    virtual ~InputEventHandler() = default;
    // True when the event was consumed; handlers further down the stack then never see it.
    virtual bool OnInputEvent(InputEventKind kind) = 0;
};

}  // namespace kx
