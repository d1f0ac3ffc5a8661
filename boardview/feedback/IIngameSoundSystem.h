#pragma once

#include "foundation/sound/IngameSoundType.h"

namespace kx {

// The in-game sound player as the board presentation sees it; the in-game UI implements it.
class IIngameSoundSystem {
public:
    virtual ~IIngameSoundSystem() = default;
    virtual void Play(IngameSoundType type) = 0;
};

}  // namespace kx
