#pragma once

#include "engine/Math.h"

namespace kx {

// The in-game effect manager as the board presentation sees it; the in-game UI implements it.
class IIngameEffectManager {
public:
    virtual ~IIngameEffectManager() = default;
    virtual void PlayBlockMakeSpecialBlock(engine::Vec3 worldPosition) = 0;
};

}  // namespace kx
