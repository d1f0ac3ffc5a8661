/*
 * Paints the UI's draw list through an SDL renderer. Draw first fixes the mapping from world to
 * screen that ToScreen uses, then hands each item to the routine for sprites, textures or labels.
 * These take their textures from caches, fall back to placeholders for missing pictures, and paint
 * through Copy, which cuts away what cannot be seen. Cached textures are shared between widgets,
 * so each is tinted right before it is copied. While the object lives, its fonts also serve as
 * TextMeasure's measurer.
 */
#include "engine/ui/sdl/SdlUiRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/ui/SpritePictures.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/TextureWindow.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidgetMaterial.h"
#include "engine/ui/sdl/PlaceholderImage.h"

namespace engine::ui::sdl {

namespace {

// The clamp comes before the cast because a colour outside 0 to 1 would not fit a byte. Adding a
// half rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1 stays at 255.
Uint8 Channel(float value) {
    return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// SDL keeps these factors on the texture until they are set again, so a draw without its own Tint
// would show the colours of the widget drawn before it.
void Tint(SDL_Texture* texture, Color color) {
    SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(texture, Channel(color.a));
}

// The texture offset and scale of the sprite's material; none when it samples its rectangle as it is.
std::optional<std::pair<Vec2, Vec2>> TextureWindowOf(const UISprite& sprite) {
    const std::shared_ptr<Material> material = UIWidgetMaterial::Get(sprite);
    // Offset 0 and scale 1 show the picture unchanged, so they count as no window and take the
    // plain path.
    if (!material || (material->textureOffset == Vec2{0, 0} && material->textureScale == Vec2{1, 1})) {
        return std::nullopt;
    }
    return std::pair{material->textureOffset, material->textureScale};
}

// The greyscale intensity of the sprite's material in tenths; 0 without one.
int GrayTenths(const UISprite& sprite) {
    const std::shared_ptr<Material> material = UIWidgetMaterial::Get(sprite);
    const float intensity = material ? material->GetFloat(Material::kGrayScaleIntensity) : 0.0f;
    // Whole tenths limit the grey copies cached for one picture to ten: 0.34 and 0.28 both use
    // step 3. An intensity of 0.04 rounds to 0 and draws the coloured picture.
    return static_cast<int>(std::lround(std::clamp(intensity, 0.0f, 1.0f) * 10));
}

// A texture of the surface with every pixel moved towards its luminance by `amount`; frees the surface.
SDL_Texture* Desaturated(SDL_Renderer* renderer, SDL_Surface* surface, float amount) {
    // Callers pass the result of loading or creating a surface straight in, so a failure there
    // arrives as null and goes on as a null texture.
    if (!surface) {
        return nullptr;
    }
    // RGBA32 puts the bytes in the order red, green, blue, alpha on every platform, so indices 0
    // to 2 below are the colours and the alpha at 3 stays as it is.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) {
        return nullptr;
    }
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by the pitch, which may be larger than four bytes times the width.
        auto* row = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            Uint8* pixel = row + x * 4;
            const float luminance = 0.299f * pixel[0] + 0.587f * pixel[1] + 0.114f * pixel[2];
            for (int channel = 0; channel < 3; ++channel) {
                // Pure red has a luminance of about 76. With amount 0.5 its red goes from 255 to
                // 166 and its green and blue from 0 to 38; with amount 1 all three become 76.
                pixel[channel] =
                    static_cast<Uint8>(pixel[channel] + (luminance - pixel[channel]) * amount + 0.5f);
            }
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, rgba);
    SDL_FreeSurface(rgba);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    return texture;
}

// Draws only the part of the target that can be seen: the software renderer stretches through a buffer
// as large as the target, which for a screen cover many times the screen's size is slow on every frame.
// The source is cut at whole pixels and the target follows it, so the picture lands where it would.
void Copy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source, SDL_FRect target) {
    if (target.w <= 0 || target.h <= 0) {
        return;
    }
    // The target's edges on whole pixels: the renderer cuts a position and a size down apart, which
    // leaves a seam of background between pictures meant to touch (the nine parts of a frame).
    const float left = std::round(target.x), top = std::round(target.y);
    // The size comes from the two rounded edges, not from rounding the size itself. A part from
    // 10.4 to 20.7 covers 10 to 21, and a neighbour that begins at 20.7 begins at 21 too, so no
    // gap opens.
    target = {left, top, std::round(target.x + target.w) - left, std::round(target.y + target.h) - top};
    // A thin part can vanish in the rounding: 10.6 to 11.2 has both edges at 11.
    if (target.w <= 0 || target.h <= 0) {
        return;
    }
    SDL_Rect whole{0, 0, 0, 0};
    if (source == nullptr) {
        SDL_QueryTexture(texture, nullptr, nullptr, &whole.w, &whole.h);
        source = &whole;
    }
    SDL_Rect view;
    SDL_RenderGetClipRect(renderer, &view);
    // SDL reports an empty rectangle when no clip is set. The visible area is then the logical
    // size, or the output's size where no logical one is set.
    if (SDL_RectEmpty(&view)) {
        view.x = view.y = 0;
        SDL_RenderGetLogicalSize(renderer, &view.w, &view.h);
        if (view.w == 0 || view.h == 0) {
            SDL_GetRendererOutputSize(renderer, &view.w, &view.h);
        }
    }
    const float x0 = std::max(target.x, static_cast<float>(view.x));
    const float y0 = std::max(target.y, static_cast<float>(view.y));
    const float x1 = std::min(target.x + target.w, static_cast<float>(view.x + view.w));
    const float y1 = std::min(target.y + target.h, static_cast<float>(view.y + view.h));
    if (x1 <= x0 || y1 <= y0) {
        return;
    }
    // A target that is wholly visible needs no cutting and keeps its exact source.
    if (x0 == target.x && y0 == target.y && x1 == target.x + target.w && y1 == target.y + target.h) {
        SDL_RenderCopyF(renderer, texture, source, &target);
        return;
    }
    // Source pixels per target pixel, used to carry the visible edges back into the picture. Take
    // a source 100 wide drawn 400 wide from x -150 into a view from 0 to 200: the factor is 0.25,
    // and the visible edges fall at source columns 37.5 and 87.5.
    const float sx = static_cast<float>(source->w) / target.w;
    const float sy = static_cast<float>(source->h) / target.h;
    // Rounding outwards, here to columns 37 and 88, keeps source pixels that are only partly
    // visible. The clamps hold the cut inside the source, and starting the second at `c0` keeps
    // its width from going negative.
    const int c0 = std::clamp(static_cast<int>(std::floor((x0 - target.x) * sx)), 0, source->w);
    const int c1 = std::clamp(static_cast<int>(std::ceil((x1 - target.x) * sx)), c0, source->w);
    const int r0 = std::clamp(static_cast<int>(std::floor((y0 - target.y) * sy)), 0, source->h);
    const int r1 = std::clamp(static_cast<int>(std::ceil((y1 - target.y) * sy)), r0, source->h);
    if (c1 == c0 || r1 == r0) {
        return;
    }
    const SDL_Rect part{source->x + c0, source->y + r0, c1 - c0, r1 - r0};
    // The target is worked out again from the whole columns: -150 + 37 / 0.25 = -2, and 51 / 0.25
    // = 204 wide. It sticks out of the view by 2 pixels on each side, and the scale of the picture
    // stays the same.
    const SDL_FRect shown{target.x + static_cast<float>(c0) / sx, target.y + static_cast<float>(r0) / sy,
                          static_cast<float>(c1 - c0) / sx, static_cast<float>(r1 - r0) / sy};
    SDL_RenderCopyF(renderer, texture, &part, &shown);
}

}  // namespace

SdlUiRenderer::SdlUiRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    // The measurer captures `this`, so it has to be taken out again before the object goes; the
    // one it replaces is kept for that.
    previousMeasure_ =
        TextMeasure::ExchangeMeasurer([this](std::string_view text, const std::string& font, int size) {
            return fonts_.Measure(std::string(text), font, size);
        });
}

SdlUiRenderer::~SdlUiRenderer() {
    // A picture taken inside a real-font scope leaves that scope's measure in place.
    TextMeasure::SetMeasurer(std::move(previousMeasure_));
    // Null entries stand for pictures that could not be made. The SDL renderer is not owned and
    // must outlive this object, because its textures are destroyed here.
    for (auto* cache : {&images_, &placeholders_, &grayImages_}) {
        for (auto& [key, texture] : *cache) {
            if (texture) {
                SDL_DestroyTexture(texture);
            }
        }
    }
    for (auto& [key, texture] : texts_) {
        if (texture) {
            SDL_DestroyTexture(texture);
        }
    }
}

SdlUiRenderer::ScreenBox SdlUiRenderer::ToScreen(const Rect& world) const {
    // World y grows upwards and screen y downwards, so the box's top comes from `y1`. On an 800 by
    // 600 screen with 2 pixels per unit and the centre at 0, a rectangle from (10, 20) to (60, 40)
    // lands at x 420, y 220, 100 wide and 40 high.
    return {screenW_ * 0.5f + (world.x0 - centerX_) * ppu_, screenH_ * 0.5f - (world.y1 - centerY_) * ppu_,
            world.Width() * ppu_, world.Height() * ppu_};
}

void SdlUiRenderer::Draw() {
    // The logical size where one is set (the renderer then scales to its output), else the output's.
    int width = 0, height = 0;
    SDL_RenderGetLogicalSize(renderer_, &width, &height);
    if (width == 0 || height == 0) {
        SDL_GetRendererOutputSize(renderer_, &width, &height);
    }
    screenW_ = static_cast<float>(width);
    screenH_ = static_cast<float>(height);
    const UIRoot* root = UIRoot::GetMain();
    // Without a root one unit is one pixel, and without a camera the world's origin sits in the
    // middle of the screen.
    ppu_ = root ? root->GetPixelsPerUnit() : 1.0f;
    centerX_ = centerY_ = 0;
    if (const UICamera* camera = UICamera::GetMain()) {
        const Vec3 p = camera->GetNode().GetTransform().GetPosition();
        centerX_ = p.x;
        centerY_ = p.y;
    }
    // The list is built anew on each call, and its items are painted in its order, so later ones
    // cover earlier ones.
    drawList_.Build();
    for (const DrawItem& item : drawList_.GetItems()) {
        // The clip is set or cleared for each item, since the renderer would otherwise keep the
        // previous item's. Copy reads it back to find the visible area, so it has to be in place
        // before the widget is drawn.
        if (item.clipped) {
            const ScreenBox clip = ToScreen(item.clip);
            const SDL_Rect rect{static_cast<int>(std::floor(clip.x)), static_cast<int>(std::floor(clip.y)),
                                static_cast<int>(std::ceil(clip.w)), static_cast<int>(std::ceil(clip.h))};
            SDL_RenderSetClipRect(renderer_, &rect);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        switch (item.widget->GetDrawKind()) {
            case DrawKind::Sprite:
                DrawSprite(item);
                break;
            case DrawKind::Texture:
                DrawTexture(item);
                break;
            case DrawKind::Label:
                DrawLabel(item);
                break;
            case DrawKind::None:
                break;
        }
    }
    // The last item's clip must not cut what is drawn on this renderer afterwards.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

SDL_Texture* SdlUiRenderer::Image(const std::string& path) {
    if (auto it = images_.find(path); it != images_.end()) {
        return it->second;
    }
    SDL_Texture* texture = nullptr;
    if (auto file = Resources::Locate(path)) {
        texture = IMG_LoadTexture(renderer_, file->string().c_str());
        if (!texture) {
            Log::Warning("image \"" + path + "\" cannot be read: " + IMG_GetError());
        }
    }
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    // A failure is stored as well, so a missing or unreadable file is tried only once, and the
    // null tells the callers to look elsewhere.
    images_[path] = texture;
    return texture;
}

SDL_Texture* SdlUiRenderer::Placeholder(const std::string& name) {
    if (auto it = placeholders_.find(name); it != placeholders_.end()) {
        return it->second;
    }
    ReportMissing(name);
    SDL_Texture* texture = nullptr;
    if (SDL_Surface* surface = PlaceholderImage::Create(name, fonts_)) {
        texture = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    placeholders_[name] = texture;
    return texture;
}

SDL_Texture* SdlUiRenderer::GrayImage(const std::string& path, int tenths) {
    // Grey pictures and grey placeholders share one map; the prefix keeps a path and a name that
    // read the same apart, and the number separates the steps, as in "image:a.png#3".
    const std::string key = "image:" + path + "#" + std::to_string(tenths);
    if (auto it = grayImages_.find(key); it != grayImages_.end()) {
        return it->second;
    }
    auto file = Resources::Locate(path);
    // The pixels are loaded from the file again, as Image keeps only a texture and Desaturated
    // needs a surface to work on.
    SDL_Texture* texture =
        file ? Desaturated(renderer_, IMG_Load(file->string().c_str()), tenths / 10.0f) : nullptr;
    grayImages_[key] = texture;
    return texture;
}

// Placeholder and GrayPlaceholder both report here, and the set keeps it to one log entry for a
// name whichever comes first.
void SdlUiRenderer::ReportMissing(const std::string& name) {
    // An empty name is a plain fill on purpose; any other name should have had a picture.
    if (!name.empty() && missing_.insert(name).second) {
        Log::Warning("no picture for \"" + name + "\"");
    }
}

SDL_Texture* SdlUiRenderer::GrayPlaceholder(const std::string& name, int tenths) {
    const std::string key = "placeholder:" + name + "#" + std::to_string(tenths);
    if (auto it = grayImages_.find(key); it != grayImages_.end()) {
        return it->second;
    }
    ReportMissing(name);
    // Desaturated takes over the created surface and frees it, so unlike in Placeholder nothing is
    // freed here.
    SDL_Texture* texture = Desaturated(renderer_, PlaceholderImage::Create(name, fonts_), tenths / 10.0f);
    grayImages_[key] = texture;
    return texture;
}

void SdlUiRenderer::DrawSprite(const DrawItem& item) {
    const auto& sprite = static_cast<const UISprite&>(*item.widget);
    // `box` is the part of the sprite its fill leaves visible and `full` the whole of it. Their
    // ratio picks the matching share of the picture further down.
    const ScreenBox box = ToScreen(sprite.GetFilledBox(item.world));
    const ScreenBox full = ToScreen(item.world);
    const UIAtlas* atlas = sprite.atlas.get();
    const SpriteData* data = sprite.GetSpriteData();
    bool published = false;
    // Only a sprite without data of its own is looked up by name. Atlas and data are replaced
    // together, because the rectangle has a meaning only within its own atlas.
    if (!data) {
        if (auto found = SpritePictures::Find(sprite.spriteName)) {
            atlas = found->atlas;
            data = found->sprite;
            published = true;
        }
    }
    const int gray = GrayTenths(sprite);
    SDL_Texture* image = nullptr;
    if (data) {
        image = gray > 0 ? GrayImage(atlas->GetTexturePath(), gray) : Image(atlas->GetTexturePath());
    }
    // Reached both when no picture is known and when its atlas image could not be loaded.
    if (!image) {
        SDL_Texture* placeholder =
            gray > 0 ? GrayPlaceholder(sprite.spriteName, gray) : Placeholder(sprite.spriteName);
        if (!placeholder) {
            return;
        }
        Tint(placeholder, item.color);
        if (const auto window = TextureWindowOf(sprite); window && sprite.type != UISprite::Type::Filled) {
            const int size = PlaceholderImage::kSize;
            // Pieces are given in shares of the picture and of the box, so the source is
            // multiplied by the placeholder's size and the target by the box's. At least one
            // source pixel is kept, since Copy draws nothing from an empty source.
            for (const TextureWindowPiece& piece : CutTextureWindow(window->first, window->second)) {
                const SDL_Rect part{static_cast<int>(piece.source.x0 * size),
                                    static_cast<int>(piece.source.y0 * size),
                                    std::max(1, static_cast<int>(piece.source.Width() * size)),
                                    std::max(1, static_cast<int>(piece.source.Height() * size))};
                Copy(renderer_, placeholder, &part,
                     {box.x + piece.target.x0 * box.w, box.y + piece.target.y0 * box.h,
                      piece.target.Width() * box.w, piece.target.Height() * box.h});
            }
            return;
        }
        // A filled placeholder shows the matching share of the picture.
        const float sx = full.w > 0 ? box.w / full.w : 1;
        const float sy = full.h > 0 ? box.h / full.h : 1;
        const int size = PlaceholderImage::kSize;
        // With `full` 200 wide and a box that starts 50 in and is 100 wide, the source starts a
        // quarter into the picture and takes half of it.
        const SDL_Rect source{static_cast<int>((box.x - full.x) / std::max(full.w, 1.0f) * size),
                              static_cast<int>((box.y - full.y) / std::max(full.h, 1.0f) * size),
                              std::max(1, static_cast<int>(sx * size)),
                              std::max(1, static_cast<int>(sy * size))};
        Copy(renderer_, placeholder, &source, {box.x, box.y, box.w, box.h});
        return;
    }
    Tint(image, item.color);
    const SDL_Rect source{data->x, data->y, data->width, data->height};
    // A published picture with borders is a frame: its rim keeps its width however large it is drawn.
    const bool sliced = (sprite.type == UISprite::Type::Sliced || published) &&
                        (data->borderLeft || data->borderRight || data->borderTop || data->borderBottom);
    if (!sliced) {
        if (sprite.type == UISprite::Type::Filled && full.w > 0 && full.h > 0) {
            // The same share as for a placeholder, but within the sprite's rectangle in the atlas.
            // A picture 64 wide whose box is 50 of 200 wide shows its first 16 columns when filled
            // from the left.
            const SDL_Rect part{data->x + static_cast<int>((box.x - full.x) / full.w * data->width),
                                data->y + static_cast<int>((box.y - full.y) / full.h * data->height),
                                std::max(1, static_cast<int>(box.w / full.w * data->width)),
                                std::max(1, static_cast<int>(box.h / full.h * data->height))};
            Copy(renderer_, image, &part, {box.x, box.y, box.w, box.h});
        } else if (const auto window = TextureWindowOf(sprite)) {
            for (const TextureWindowPiece& piece : CutTextureWindow(window->first, window->second)) {
                // The shares are scaled by the sprite's own size and then moved by its place in
                // the atlas, so the window moves over this picture and not over the whole atlas.
                const SDL_Rect part{data->x + static_cast<int>(piece.source.x0 * data->width),
                                    data->y + static_cast<int>(piece.source.y0 * data->height),
                                    std::max(1, static_cast<int>(piece.source.Width() * data->width)),
                                    std::max(1, static_cast<int>(piece.source.Height() * data->height))};
                Copy(renderer_, image, &part,
                     {box.x + piece.target.x0 * box.w, box.y + piece.target.y0 * box.h,
                      piece.target.Width() * box.w, piece.target.Height() * box.h});
            }
        } else {
            Copy(renderer_, image, &source, {box.x, box.y, box.w, box.h});
        }
        return;
    }
    // Nine parts: the corners keep their size, edges stretch one way, the centre both.
    const int sx[4] = {data->x, data->x + data->borderLeft, data->x + data->width - data->borderRight,
                       data->x + data->width};
    // Each array holds the four edges of the three parts in atlas pixels. A picture at y 10 that
    // is 40 high with borders of 8 is cut at 10, 18, 42 and 50.
    const int sy[4] = {data->y, data->y + data->borderTop, data->y + data->height - data->borderBottom,
                       data->y + data->height};
    // Borders shrink together when the box is smaller than they are.
    const float across = (data->borderLeft + data->borderRight) * ppu_;
    const float down = (data->borderTop + data->borderBottom) * ppu_;
    // The tighter direction decides for both. Borders of 20 and 20 at one pixel per unit need 40;
    // in a box 30 wide the factor is 0.75 and each becomes 15. A direction without borders counts
    // as 1, which also avoids dividing by zero.
    const float fit = std::min({1.0f, across > 0 ? box.w / across : 1.0f, down > 0 ? box.h / down : 1.0f});
    const float unit = ppu_ * fit;
    const float dx[4] = {box.x, box.x + data->borderLeft * unit, box.x + box.w - data->borderRight * unit,
                         box.x + box.w};
    const float dy[4] = {box.y, box.y + data->borderTop * unit, box.y + box.h - data->borderBottom * unit,
                         box.y + box.h};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Neighbouring parts take their common edge from the same array entry, so Copy rounds
            // it the same way for both and they meet exactly.
            const SDL_Rect part{sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row]};
            // A side without a border gives a part of no width or height, which is skipped.
            if (part.w > 0 && part.h > 0) {
                Copy(renderer_, image, &part,
                     {dx[column], dy[row], dx[column + 1] - dx[column], dy[row + 1] - dy[row]});
            }
        }
    }
}

void SdlUiRenderer::DrawTexture(const DrawItem& item) {
    const auto& widget = static_cast<const UITexture&>(*item.widget);
    const ScreenBox box = ToScreen(item.world);
    // The path is tried as an image file first, then as the name of a published picture, and last
    // as the label of a placeholder.
    SDL_Texture* image = Image(widget.texturePath);
    // The part of the image the texture shows: the whole file, or a painted picture's box in its atlas.
    SDL_Rect frame{0, 0, 0, 0};
    if (image) {
        SDL_QueryTexture(image, nullptr, nullptr, &frame.w, &frame.h);
    } else if (auto found = SpritePictures::Find(widget.texturePath)) {
        image = Image(found->atlas->GetTexturePath());
        frame = {found->sprite->x, found->sprite->y, found->sprite->width, found->sprite->height};
    }
    if (!image) {
        // Also reached when the atlas of a published picture does not load. Without a path the
        // node's name tells which texture it is.
        image = Placeholder(widget.texturePath.empty() ? widget.GetNode().GetName() : widget.texturePath);
        if (!image) {
            return;
        }
        // This replaces any atlas rectangle left in `frame`, which would not fit the placeholder.
        SDL_QueryTexture(image, nullptr, nullptr, &frame.w, &frame.h);
    }
    const Rect& uv = widget.uvRect;
    // The rectangle's y runs up from the bottom while picture rows run down, so the first row
    // comes from `1 - y1`. A y from 0.5 to 1 on a frame 100 high takes rows 0 to 49, its upper
    // half.
    const SDL_Rect source{frame.x + static_cast<int>(uv.x0 * frame.w),
                          frame.y + static_cast<int>((1 - uv.y1) * frame.h),
                          std::max(1, static_cast<int>(uv.Width() * frame.w)),
                          std::max(1, static_cast<int>(uv.Height() * frame.h))};
    Tint(image, item.color);
    Copy(renderer_, image, &source, {box.x, box.y, box.w, box.h});
}

SDL_Texture* SdlUiRenderer::Text(const std::string& line, const std::string& font, int size, int outline) {
    const auto key = std::make_tuple(line, font, size, outline);
    if (auto it = texts_.find(key); it != texts_.end()) {
        return it->second;
    }
    SDL_Texture* texture = nullptr;
    if (!line.empty()) {
        // Drawn in white so that Tint can give it any colour; one cached texture then serves each
        // colour a line appears in. The outline width is part of the key because a stroke is a
        // picture of its own.
        if (SDL_Surface* surface = fonts_.Render(line, font, size, SDL_Color{255, 255, 255, 255}, outline)) {
            texture = SDL_CreateTextureFromSurface(renderer_, surface);
            SDL_FreeSurface(surface);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
    }
    texts_[key] = texture;
    return texture;
}

void SdlUiRenderer::DrawLabel(const DrawItem& item) {
    const auto& label = static_cast<const UILabel&>(*item.widget);
    const std::vector<std::string>& lines = label.GetLines();
    const int unitSize = label.GetFinalFontSize();
    // The text grows and shrinks with its node's scale, as the label's box does.
    const Mat4 world = label.GetNode().GetTransform().GetWorldMatrix();
    // The length of the transformed upward unit vector is the scale. Subtracting the origin takes
    // the node's position out, and a turned node still gives the same length.
    const Vec3 origin = world.TransformPoint({0, 0, 0});
    const Vec3 up = world.TransformPoint({0, 1, 0});
    const float scale = std::hypot(up.x - origin.x, up.y - origin.y);
    const float pixelsPerUnit = ppu_ * scale;
    // The font is opened at the size finally shown, not stretched from the label's own: 20 units
    // at 1.5 pixels per unit and scale 2 become 60 pixels.
    const int pixelSize = static_cast<int>(std::lround(unitSize * pixelsPerUnit));
    // Text below one pixel cannot be seen, and there is no font of size 0 to ask for.
    if (pixelSize < 1) {
        return;
    }
    const ScreenBox box = ToScreen(item.world);
    const Vec2 printed = label.GetPrintedSize();
    // The block of lines is centred in the box's height; a block taller than the box sticks out
    // equally above and below.
    float y = box.y + (box.h - printed.y * pixelsPerUnit) * 0.5f;
    const float lineStep = (unitSize + label.GetSpacingY()) * pixelsPerUnit;
    Color effect = label.effectColor;
    // The effect fades together with the widget, so no shadow or rim stays behind when the letters
    // turn transparent.
    effect.a *= item.color.a;
    const float ex = label.effectDistance.x * pixelsPerUnit;
    const float ey = label.effectDistance.y * pixelsPerUnit;
    // An outline is the letters' own stroke, whole pixels wide: copies of the letters shifted by less than
    // a pixel land on whole pixels unevenly and fill the gaps inside small letters. A stroke thinner than
    // a pixel is drawn one pixel wide and fainter (half a pixel: three quarters), light on small letters
    // yet still a rim for thin ones.
    const bool outlined =
        label.effectStyle == UILabel::Effect::Outline || label.effectStyle == UILabel::Effect::Outline8;
    const float strokeWidth = std::max(std::abs(ex), std::abs(ey));
    // The larger of the two distances decides, as a stroke is equally wide on all sides. Zero
    // means no stroke, which includes an outline whose distance is 0.
    const int stroke =
        outlined && strokeWidth > 0 ? std::max(1, static_cast<int>(std::lround(strokeWidth))) : 0;
    Color strokeColor = effect;
    // The strength compares the wanted width with the drawn one: 2.6 is drawn as 3 at 0.5 + 0.5 *
    // 2.6 / 3, about 0.93, while 2.4 is drawn as 2 and capped at 1. The inner maximum avoids
    // dividing by zero without a stroke.
    strokeColor.a *= std::min(1.0f, 0.5f + 0.5f * strokeWidth / static_cast<float>(std::max(stroke, 1)));
    for (const std::string& line : lines) {
        SDL_Texture* texture = Text(line, label.GetPrintFont(), pixelSize);
        // An empty line has no texture, yet `y` still moves on below, so it leaves a blank line of
        // full height.
        if (texture) {
            int w = 0, h = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
            float x = box.x;
            if (label.alignment == UILabel::Alignment::Center) {
                // Alignment goes by the width of the picture actually drawn, so a line wider than
                // the box sticks out equally on both sides when centred.
                x += (box.w - w) * 0.5f;
            } else if (label.alignment == UILabel::Alignment::Right) {
                x += box.w - w;
            }
            // On whole pixels, so the letters and their outline or shadow fall on the same grid.
            x = std::round(x);
            const float top = std::round(y + (lineStep - h) * 0.5f);
            // Asks each picture for its own size, because the stroke's is larger than that of the
            // letters measured above.
            auto draw = [&](SDL_Texture* picture, float ox, float oy, Color color) {
                int pw = 0, ph = 0;
                SDL_QueryTexture(picture, nullptr, nullptr, &pw, &ph);
                Tint(picture, color);
                Copy(renderer_, picture, nullptr,
                     {x + ox, top + oy, static_cast<float>(pw), static_cast<float>(ph)});
            };
            // Shadow and stroke come before the letters so that they lie beneath them.
            if (label.effectStyle == UILabel::Effect::Shadow) {
                draw(texture, std::round(ex), std::round(ey), effect);
            } else if (stroke > 0) {
                if (SDL_Texture* outline = Text(line, label.GetPrintFont(), pixelSize, stroke)) {
                    // The stroke's picture is larger by `stroke` on every side, so starting that
                    // much further left and up puts it exactly around the letters.
                    draw(outline, static_cast<float>(-stroke), static_cast<float>(-stroke), strokeColor);
                }
            }
            if (label.applyGradient) {
                // Upper half in the top colour, lower half in the bottom colour.
                const int half = h / 2;
                // Both halves are cut at the same whole row, so none is lost or drawn twice: a
                // height of 21 gives 10 rows above and 11 below.
                const SDL_Rect upper{0, 0, w, half};
                const SDL_Rect lower{0, half, w, h - half};
                // Both halves come from one texture, so each tint has to be set directly before
                // its own copy.
                Tint(texture, label.gradientTop * item.color);
                Copy(renderer_, texture, &upper, {x, top, static_cast<float>(w), static_cast<float>(half)});
                Tint(texture, label.gradientBottom * item.color);
                Copy(renderer_, texture, &lower,
                     {x, top + half, static_cast<float>(w), static_cast<float>(h - half)});
            } else {
                draw(texture, 0, 0, item.color);
            }
        }
        y += lineStep;
    }
}

}  // namespace engine::ui::sdl
