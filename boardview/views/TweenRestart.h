#pragma once

#include "engine/ui/UITweener.h"

namespace kx {

// Plays a tween again from its beginning, whatever state it was left in.
inline void RestartTween(engine::ui::UITweener* tween) {
    if (tween != nullptr) {
        tween->PlayForward();
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

}  // namespace kx
