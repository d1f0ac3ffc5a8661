#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "engine/ui/TextMeasure.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/sdl/SdlFonts.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::ui::sdl {

// Draws the UI's draw list with an SDL2 renderer: sprites from their atlas image or a picture published
// by name (SpritePictures), textures, and labels through SDL2_ttf with their gradient, shadow or outline.
// While it lives, text layout measures with the real fonts.
class SdlUiRenderer {
public:
    explicit SdlUiRenderer(SDL_Renderer* renderer);
    ~SdlUiRenderer();
    SdlUiRenderer(const SdlUiRenderer&) = delete;

    // Builds the draw list and draws it over whatever the target holds.
    void Draw();
    const UIDrawList& GetDrawList() const { return drawList_; }

private:
    struct ScreenBox {
        float x, y, w, h;
    };

    ScreenBox ToScreen(const Rect& world) const;
    void DrawSprite(const DrawItem& item);
    void DrawTexture(const DrawItem& item);
    void DrawLabel(const DrawItem& item);
    SDL_Texture* Image(const std::string& path);
    // The generated stand-in for a name without a picture; logs the name the first time.
    SDL_Texture* Placeholder(const std::string& name);
    void ReportMissing(const std::string& name);
    // The picture desaturated by the greyscale intensity, kept per tenth of intensity.
    SDL_Texture* GrayImage(const std::string& path, int tenths);
    SDL_Texture* GrayPlaceholder(const std::string& name, int tenths);
    // The line's letters in white, or their stroke `outline` pixels wide.
    SDL_Texture* Text(const std::string& line, const std::string& font, int size, int outline = 0);

    SDL_Renderer* renderer_;
    SdlFonts fonts_;
    TextMeasure::Measurer previousMeasure_;
    UIDrawList drawList_;
    std::map<std::string, SDL_Texture*> images_;
    std::map<std::string, SDL_Texture*> placeholders_;
    std::set<std::string> missing_;
    std::map<std::string, SDL_Texture*> grayImages_;
    std::map<std::tuple<std::string, std::string, int, int>, SDL_Texture*> texts_;
    float ppu_ = 1;
    float centerX_ = 0, centerY_ = 0;
    float screenW_ = 0, screenH_ = 0;
};

}  // namespace engine::ui::sdl
