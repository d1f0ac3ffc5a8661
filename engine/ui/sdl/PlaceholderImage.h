#pragma once

#include <string>

#include "engine/ui/Color.h"

struct SDL_Surface;

namespace engine::ui::sdl {

class SdlFonts;

// The picture shown for a sprite without an image: a square in a colour taken from the sprite's name,
// with a darker rim and the name's first character in the middle, so screens read before art exists.
class PlaceholderImage {
public:
    static constexpr int kSize = 64;

    static Color ColorOf(const std::string& name);
    // A new surface the caller frees; the glyph is left out when no font is available.
    static SDL_Surface* Create(const std::string& name, SdlFonts& fonts);
};

}  // namespace engine::ui::sdl
