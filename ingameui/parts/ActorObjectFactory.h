#pragma once

#include "ingame/player/PlayerSide.h"

namespace kx {

class KXUIActorObject;

class ActorObjectFactory {
public:
    // Every side uses the same template; none when it is not registered.
    static KXUIActorObject* Create(PlayerSide side);
};

}  // namespace kx
