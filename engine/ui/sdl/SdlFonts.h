#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <SDL_pixels.h>

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace engine::ui::sdl {

// TrueType fonts by resources path and size, opened once. An empty path, or one that cannot be opened,
// uses the default font: DejaVu Sans from the system, else "Fonts/DejaVuSans.ttf" under the assets.
// Without any font, text is not drawn and that is logged once. A character the font lacks prints in the
// first of the fallback fonts that has it (kFallbackFonts, resources paths), so no script draws as boxes.
class SdlFonts {
public:
    SdlFonts();
    ~SdlFonts();
    SdlFonts(const SdlFonts&) = delete;

    // None when no font at all can be opened.
    TTF_Font* Get(const std::string& path, int size);
    // The characters of `text` that neither the font nor any fallback has (they print as boxes), as UTF-8.
    std::string Missing(const std::string& text, const std::string& path, int size);
    // Printed width of `text` in pixels at `size`; the estimate when no font is available.
    float Measure(const std::string& text, const std::string& path, int size);
    // The text in one colour, each run of characters in the first font that has them; none for empty
    // text or without any font. With an outline, the letters' stroke that many pixels wide instead, its
    // picture that much larger on every side.
    SDL_Surface* Render(const std::string& text, const std::string& path, int size, SDL_Color color,
                        int outline = 0);

    static constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    static constexpr const char* kFallbackFonts[] = {"Fonts/Fallback/Latin", "Fonts/Fallback/CJK",
                                                     "Fonts/Fallback/Devanagari", "Fonts/Fallback/Thai"};

private:
    struct Run {
        TTF_Font* font;
        std::string text;
        const char* script;  // ISO 15924 tag the run is shaped as
    };
    TTF_Font* Open(const std::string& path, int size);
    TTF_Font* OpenFile(const std::string& path, int size);
    std::vector<TTF_Font*> Fallbacks(int size);
    std::vector<Run> Runs(const std::string& text, const std::string& path, int size);

    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::map<int, std::vector<TTF_Font*>> fallbacks_;
    std::set<std::string> missingFallbacks_;
    bool ownsTtf_ = false;
    bool warned_ = false;
};

}  // namespace engine::ui::sdl
