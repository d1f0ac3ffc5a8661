#pragma once

#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine::ui::sdl {

// TrueType fonts by resources path and size, opened once. An empty path, or one that cannot be opened,
// uses the default font: DejaVu Sans from the system, else "Fonts/DejaVuSans.ttf" under the assets.
// Without any font, text is not drawn and that is logged once.
class SdlFonts {
public:
    SdlFonts();
    ~SdlFonts();
    SdlFonts(const SdlFonts&) = delete;

    // None when no font at all can be opened.
    TTF_Font* Get(const std::string& path, int size);
    // Printed width of `text` in pixels at `size`; the estimate when no font is available.
    float Measure(const std::string& text, const std::string& path, int size);

    static constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

private:
    TTF_Font* Open(const std::string& path, int size);

    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    bool ownsTtf_ = false;
    bool warned_ = false;
};

}  // namespace engine::ui::sdl
