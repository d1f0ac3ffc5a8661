#include "engine/ui/sdl/SdlFonts.h"

#include <SDL_ttf.h>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/TextMeasure.h"

namespace engine::ui::sdl {

SdlFonts::SdlFonts() {
    if (!TTF_WasInit()) {
        ownsTtf_ = TTF_Init() == 0;
    }
}

SdlFonts::~SdlFonts() {
    for (auto& [key, font] : fonts_) {
        if (font) {
            TTF_CloseFont(font);
        }
    }
    if (ownsTtf_) {
        TTF_Quit();
    }
}

TTF_Font* SdlFonts::Open(const std::string& path, int size) {
    if (!path.empty()) {
        if (auto file = Resources::Locate(path)) {
            if (TTF_Font* font = TTF_OpenFont(file->string().c_str(), size)) {
                return font;
            }
            Log::Warning("font \"" + path + "\" cannot be opened: " + TTF_GetError());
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
    fonts_[key] = font;
    return font;
}

float SdlFonts::Measure(const std::string& text, const std::string& path, int size) {
    TTF_Font* font = Get(path, size);
    int width = 0;
    if (!font || TTF_SizeUTF8(font, text.c_str(), &width, nullptr) != 0) {
        return TextMeasure::Estimate(text, size);
    }
    return static_cast<float>(width);
}

}  // namespace engine::ui::sdl
