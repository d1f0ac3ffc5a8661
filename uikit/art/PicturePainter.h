#pragma once

#include "uikit/art/PictureRecipe.h"

struct SDL_Surface;

namespace kx::art {

// Paints the generated pictures of the game's screens, in the board's look: flat colours lighter at the
// top, a darker rim, a small highlight; effects are soft shapes with alpha.
class PicturePainter {
public:
    // The colour of pixel (px, py) of the picture; alpha 0 where it is empty.
    static Color PixelOf(const PictureRecipe& recipe, int px, int py);
    // Paints the picture into an RGBA32 surface with its top-left corner at (x, y).
    static void Paint(SDL_Surface* surface, int x, int y, const PictureRecipe& recipe);
};

}  // namespace kx::art
