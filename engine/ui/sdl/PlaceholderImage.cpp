/*
 * Paints a substitute square for a sprite from its name alone, so the same name gives the same
 * colour on each run. Create layers the rim, the inner fill and a centred glyph.
 */
#include "engine/ui/sdl/PlaceholderImage.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>

#include "engine/ui/sdl/SdlFonts.h"

namespace engine::ui::sdl {

namespace {

// Adding 0.5 rounds to the nearest: 0.5 becomes 128. Expects 0 to 1, as the result must fit a
// byte.
Uint8 Channel(float value) {
    return static_cast<Uint8>(value * 255.0f + 0.5f);
}

}  // namespace

Color PlaceholderImage::ColorOf(const std::string& name) {
    // FNV-1a, then three bytes kept in the upper range so the glyph shows in black.
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    // Maps a hash byte from 0..255 to 96..255 in whole numbers, then to a fraction: 128 gives 96 +
    // 79 = 175, about 0.69.
    auto part = [&](int shift) { return (96 + ((hash >> shift) & 0xFF) * 159 / 255) / 255.0f; };
    return {part(0), part(8), part(16), 1};
}

SDL_Surface* PlaceholderImage::Create(const std::string& name, SdlFonts& fonts) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        return nullptr;
    }
    const Color fill = ColorOf(name);
    const Uint32 rim = SDL_MapRGBA(surface->format, Channel(fill.r * 0.6f), Channel(fill.g * 0.6f),
                                   Channel(fill.b * 0.6f), 255);
    // Fills the whole square; the inner fill then leaves a rim 2 pixels wide.
    SDL_FillRect(surface, nullptr, rim);
    SDL_Rect inner{2, 2, kSize - 4, kSize - 4};
    SDL_FillRect(surface, &inner,
                 SDL_MapRGBA(surface->format, Channel(fill.r), Channel(fill.g), Channel(fill.b), 255));
    if (name.empty()) {
        return surface;
    }
    if (TTF_Font* font = fonts.Get("", kSize / 2)) {
        const char glyph[2] = {name[0], 0};
        if (SDL_Surface* text = TTF_RenderUTF8_Blended(font, glyph, SDL_Color{0, 0, 0, 255})) {
            // Centres the glyph: one 20 wide starts at (64 - 20) / 2 = 22.
            SDL_Rect at{(kSize - text->w) / 2, (kSize - text->h) / 2, text->w, text->h};
            SDL_BlitSurface(text, nullptr, surface, &at);
            SDL_FreeSurface(text);
        }
    }
    return surface;
}

}  // namespace engine::ui::sdl
