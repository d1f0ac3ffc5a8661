#pragma once

#include "uikit/art/PictureRecipe.h"

namespace kx::art {

// Windows, panels, bars, banners, the speech balloon, focus highlights and the title picture. `halfU`
// and `halfV` are the picture's half extents in the units of `p`.
class FrameArt {
public:
    static Color PixelOf(const PictureRecipe& recipe, Point p, float halfU, float halfV);
};

}  // namespace kx::art
