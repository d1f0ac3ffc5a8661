#pragma once

#include "uikit/art/PictureRecipe.h"

namespace kx::art {

// The effect pictures: bursts, rings, trails, glows, flashes, twinkles, confetti, smoke, flying pieces
// and cracks, soft-edged with alpha so they lay over the board and screens.
class EffectArt {
public:
    static Color PixelOf(const PictureRecipe& recipe, Point p);
};

}  // namespace kx::art
