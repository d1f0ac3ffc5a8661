#pragma once

#include "foundation/sound/IngameSoundType.h"

namespace kx {

// How field components ask for a sound: a message delivered at once, which only the field framework
// answers, so outside the field nothing plays.
class SfxPost {
public:
    static void Play(IngameSoundType sound);
};

}  // namespace kx
