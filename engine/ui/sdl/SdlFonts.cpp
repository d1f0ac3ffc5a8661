/*
 * Chooses fonts for text, then measures or draws it. Measure and Render both go through Runs,
 * which cuts the text into pieces of one font and one shaping script, so both see the same
 * division. Opened fonts stay in two caches, by path and size and by size alone, and are closed in
 * the destructor. The surface Render returns belongs to the caller.
 */
#include "engine/ui/sdl/SdlFonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <string_view>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/TextMeasure.h"

namespace engine::ui::sdl {
namespace {

// The code point starting at `at` and the byte after it; a malformed byte reads as itself.
std::pair<char32_t, std::size_t> DecodeUtf8(const std::string& text, std::size_t at) {
    // The lead byte's high bits give the length: 0xE2 >> 4 is 0xE, so three bytes. A stray
    // continuation byte matches none and counts as one.
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 1;
    // A sequence cut off by the end of the text is also read as a single byte. This keeps the loop
    // below inside the string, and callers move on by at least one byte each time.
    if (length == 1 || at + length > text.size()) {
        return {lead, at + 1};
    }
    // The mask keeps the lead's payload bits, 0x0F for length 3. E2 82 AC then grows from 0x2 over
    // 0x82 to 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        code = (code << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    }
    return {code, at + length};
}

// The shaping script of the scripts whose letters join or reorder; Latin shaping serves the rest.
const char* ShapingScriptOf(char32_t code) {
    if (code >= 0x0900 && code <= 0x097F) {
        return "Deva";
    }
    if (code >= 0x0E00 && code <= 0x0E7F) {
        return "Thai";
    }
    return nullptr;
}

}  // namespace

SdlFonts::SdlFonts() {
    // SDL_ttf may already be running for someone else; only a start made here is undone in the
    // destructor.
    if (!TTF_WasInit()) {
        ownsTtf_ = TTF_Init() == 0;
    }
}

SdlFonts::~SdlFonts() {
    // Fonts have to be closed before TTF_Quit. This map can hold null for a font that failed to
    // open, while the fallback lists hold opened fonts only.
    for (auto& [key, font] : fonts_) {
        if (font) {
            TTF_CloseFont(font);
        }
    }
    for (auto& [size, fonts] : fallbacks_) {
        for (TTF_Font* font : fonts) {
            TTF_CloseFont(font);
        }
    }
    if (ownsTtf_) {
        TTF_Quit();
    }
}

TTF_Font* SdlFonts::OpenFile(const std::string& path, int size) {
    // A path that is not found returns null without a log entry; only a file that is there but
    // does not open is reported here.
    if (auto file = Resources::Locate(path)) {
        if (TTF_Font* font = TTF_OpenFont(file->string().c_str(), size)) {
            return font;
        }
        Log::Warning("font \"" + path + "\" cannot be opened: " + TTF_GetError());
    }
    return nullptr;
}

TTF_Font* SdlFonts::Open(const std::string& path, int size) {
    if (!path.empty()) {
        if (TTF_Font* font = OpenFile(path, size)) {
            return font;
        }
    }
    if (TTF_Font* font = TTF_OpenFont(kSystemFont, size)) {
        return font;
    }
    if (auto file = Resources::Locate("Fonts/DejaVuSans.ttf")) {
        return TTF_OpenFont(file->string().c_str(), size);
    }
    return nullptr;
}

TTF_Font* SdlFonts::Get(const std::string& path, int size) {
    const auto key = std::make_pair(path, size);
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        return it->second;
    }
    TTF_Font* font = TTF_WasInit() ? Open(path, size) : nullptr;
    if (!font && !warned_) {
        warned_ = true;
        Log::Warning(std::string("no font available (looked for ") + kSystemFont + "): labels are not drawn");
    }
    // A failure is stored as null too, so the files are not searched again for each label on each
    // frame.
    fonts_[key] = font;
    return font;
}

std::vector<TTF_Font*> SdlFonts::Fallbacks(int size) {
    if (auto it = fallbacks_.find(size); it != fallbacks_.end()) {
        return it->second;
    }
    // The list keeps the order of kFallbackFonts, which is the order of preference in Runs. A
    // missing font is logged once for all sizes, as `missingFallbacks_` holds paths without a
    // size.
    std::vector<TTF_Font*>& fonts = fallbacks_[size];
    for (const char* path : kFallbackFonts) {
        if (TTF_Font* font = TTF_WasInit() ? OpenFile(path, size) : nullptr) {
            fonts.push_back(font);
        } else if (missingFallbacks_.insert(path).second) {
            Log::Warning(std::string("fallback font \"") + path +
                         "\" is missing (scripts/setup installs it): its script draws as boxes");
        }
    }
    return fonts;
}

std::vector<SdlFonts::Run> SdlFonts::Runs(const std::string& text, const std::string& path, int size) {
    std::vector<Run> runs;
    TTF_Font* primary = Get(path, size);
    if (!primary) {
        return runs;
    }
    const std::vector<TTF_Font*> fallbacks = Fallbacks(size);
    for (std::size_t at = 0; at < text.size();) {
        const auto [code, next] = DecodeUtf8(text, at);
        // A character the current run's font has stays in that run, so spaces and combining marks do
        // not split a word that a fallback font shapes.
        TTF_Font* font =
            !runs.empty() && TTF_GlyphIsProvided32(runs.back().font, code) ? runs.back().font : nullptr;
        if (!font) {
            // The font asked for comes first, then the fallbacks in order. When none has the
            // character the primary takes it and prints its box.
            font = TTF_GlyphIsProvided32(primary, code) ? primary : nullptr;
            for (std::size_t i = 0; !font && i < fallbacks.size(); ++i) {
                font = TTF_GlyphIsProvided32(fallbacks[i], code) ? fallbacks[i] : nullptr;
            }
            font = font ? font : primary;
        }
        const char* script = ShapingScriptOf(code);
        // Characters without a script of their own never split a run by script, so the space
        // between two Thai words stays with them. Going from Latin to Thai letters starts a new
        // run even within one font.
        if (runs.empty() || runs.back().font != font ||
            (script && std::string_view(runs.back().script) != script)) {
            runs.push_back({font, {}, script ? script : "Latn"});
        }
        runs.back().text.append(text, at, next - at);
        at = next;
    }
    return runs;
}

std::string SdlFonts::Missing(const std::string& text, const std::string& path, int size) {
    std::string missing;
    TTF_Font* primary = Get(path, size);
    const std::vector<TTF_Font*> fallbacks = Fallbacks(size);
    for (std::size_t at = 0; at < text.size();) {
        const auto [code, next] = DecodeUtf8(text, at);
        const bool control = code < 0x20;
        // Control characters such as line breaks print nothing and so are never missing. Without a
        // primary font the fallbacks are still asked.
        bool provided = control || (primary && TTF_GlyphIsProvided32(primary, code));
        for (std::size_t i = 0; !provided && i < fallbacks.size(); ++i) {
            provided = TTF_GlyphIsProvided32(fallbacks[i], code);
        }
        if (!provided) {
            missing.append(text, at, next - at);
        }
        at = next;
    }
    return missing;
}

float SdlFonts::Measure(const std::string& text, const std::string& path, int size) {
    const std::vector<Run> runs = Runs(text, path, size);
    // Empty text also has no runs, but its width is 0 and needs no estimate.
    if (runs.empty() && !text.empty()) {
        return TextMeasure::Estimate(text, size);
    }
    int total = 0;
    for (const Run& run : runs) {
        int width = 0;
        // The font is shared through the cache and may still be set to another run's script.
        TTF_SetFontScriptName(run.font, run.script);
        // One run that cannot be measured drops the sum, so exact and estimated widths are never
        // mixed.
        if (TTF_SizeUTF8(run.font, run.text.c_str(), &width, nullptr) != 0) {
            return TextMeasure::Estimate(text, size);
        }
        total += width;
    }
    return static_cast<float>(total);
}

SDL_Surface* SdlFonts::Render(const std::string& text, const std::string& path, int size, SDL_Color color,
                              int outline) {
    const std::vector<Run> runs = Runs(text, path, size);
    int ascent = 0;
    for (const Run& run : runs) {
        ascent = std::max(ascent, TTF_FontAscent(run.font));
    }
    // Each run's piece and how far down it sits so that all share one baseline. A stroked piece is
    // `outline` pixels larger on every side than the letters it surrounds.
    std::vector<std::pair<SDL_Surface*, int>> pieces;
    // The outer stroke counts once on each side, and each piece adds its width without strokes.
    // With outline 2, pieces 24 and 34 wide give 4 + 20 + 30 = 54; the second starts at 20 and
    // ends at 54.
    int width = 2 * outline, height = 0;
    for (const Run& run : runs) {
        TTF_SetFontScriptName(run.font, run.script);
        TTF_SetFontOutline(run.font, outline);
        SDL_Surface* piece = TTF_RenderUTF8_Blended(run.font, run.text.c_str(), color);
        // The outline is a setting of the cached font, so it is put back before Measure or a plain
        // Render uses the same font.
        TTF_SetFontOutline(run.font, 0);
        if (piece) {
            const int top = ascent - TTF_FontAscent(run.font);
            pieces.emplace_back(piece, top);
            width += piece->w - 2 * outline;
            height = std::max(height, top + piece->h);
        }
    }
    SDL_Surface* surface =
        pieces.empty() ? nullptr
                       : SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface) {
        // Transparent, but already in the text's colour, so blending soft stroke edges onto it
        // does not darken them.
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, color.r, color.g, color.b, 0));
    }
    int x = 0;
    // The pieces are freed here even when the surface could not be made.
    for (auto [piece, top] : pieces) {
        if (surface) {
            // Strokes of neighbouring runs overlap by the outline and blend; plain runs only touch.
            SDL_SetSurfaceBlendMode(piece, outline > 0 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            SDL_Rect at{x, top, piece->w, piece->h};
            SDL_BlitSurface(piece, nullptr, surface, &at);
        }
        x += piece->w - 2 * outline;
        SDL_FreeSurface(piece);
    }
    return surface;
}

}  // namespace engine::ui::sdl
