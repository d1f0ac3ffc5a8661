#pragma once

#include "engine/Math.h"

namespace kx {

// The effects the board directs start; the in-game effect manager implements it.
class IDirectEffectPlayer {
public:
    virtual ~IDirectEffectPlayer() = default;
    virtual void PlayBlockSwapMove(engine::Vec3 from, engine::Vec3 to, float duration) = 0;
    // The win message with its sound.
    virtual void PlayGameWinAnim() = 0;
};

}  // namespace kx
