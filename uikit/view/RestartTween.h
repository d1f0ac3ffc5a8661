#pragma once

#include "engine/ui/UITweener.h"

namespace kx {

// Plays `tween` forward again from its very beginning, whichever way it last ran.
inline void RestartTweenForward(engine::ui::UITweener& tween) {
    tween.PlayForward();
    tween.ResetToBeginning();
}

}  // namespace kx
