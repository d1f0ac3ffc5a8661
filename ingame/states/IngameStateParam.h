#pragma once

#include "ingame/states/IngameState.h"

namespace kx {

// Handed to a state on entry; a state refuses a parameter meant for another state.
class IngameStateParam {
public:
    explicit IngameStateParam(IngameState target) : Target(target) {}
    virtual ~IngameStateParam() = default;

    IngameState Target;
};

class InputIdleParam final : public IngameStateParam {
public:
    InputIdleParam() : IngameStateParam(IngameState::InputIdle) {}
};

}  // namespace kx
