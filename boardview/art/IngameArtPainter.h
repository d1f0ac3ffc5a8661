#pragma once

#include <string_view>

#include "engine/ui/Color.h"

struct SDL_Surface;

namespace kx {

// Draws the generated picture of one in-game sprite name: coloured blocks by colour and shape, merge
// blocks with their level as digits, gimmicks with their state (brick cracks by hits left, ice, bubble,
// box, power plant, tower and its lights), cells, border tiles, mask tiles, moving walks, portals and
// gravity arrows; the goods, item, skill and building icons and the hint and decoration pictures come
// from the screens' painter (art::PicturePainter), so they look the same everywhere. A name it does not know
// is transparent.
class IngameArtPainter {
public:
    // The colour of pixel (px, py) of a size x size picture; alpha 0 where the picture is empty.
    static engine::ui::Color PixelOf(std::string_view sprite, int px, int py, int size);
    // Paints the picture into an RGBA32 surface with its top-left corner at (x, y).
    static void Paint(SDL_Surface* surface, int x, int y, int size, std::string_view sprite);
};

}  // namespace kx
