#include "uikit/art/ScreenArt.h"

#include <SDL.h>

#include <algorithm>
#include <map>

#include "engine/Resources.h"
#include "engine/ui/SpritePictures.h"
#include "engine/ui/sdl/PictureFile.h"
#include "uikit/art/PictureCatalog.h"
#include "uikit/art/PicturePainter.h"

namespace kx::art {
namespace {

constexpr int kAtlasWidth = 1024;
// Empty pixels around every picture, so stretched sprites never bleed into each other.
constexpr int kGap = 2;

struct Packed {
    std::shared_ptr<engine::ui::UIAtlas> atlas;
    int height = 0;
};

// Pictures left to right in rows as tall as their tallest picture.
Packed Pack(const PictureAtlas& entry) {
    Packed packed{std::make_shared<engine::ui::UIAtlas>(), 0};
    packed.atlas->SetTexturePath(entry.TexturePath);
    int x = kGap, y = kGap, rowHeight = 0;
    for (const PictureRecipe& recipe : entry.Pictures) {
        if (x + recipe.width + kGap > kAtlasWidth) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        engine::ui::SpriteData sprite;
        sprite.name = recipe.name;
        sprite.x = x;
        sprite.y = y;
        sprite.width = recipe.width;
        sprite.height = recipe.height;
        // A wide picture keeps more of its ends than its height allows above and below. One with a symbol
        // at its end is stretched up and down as a whole, so the symbol keeps its shape.
        sprite.borderLeft = sprite.borderRight = recipe.border;
        const bool symbolAtEnd =
            recipe.kind == PictureKind::WideButton && recipe.symbol != Symbol::None && recipe.variant != 1;
        sprite.borderTop = sprite.borderBottom =
            symbolAtEnd ? 0 : std::min(recipe.border, recipe.height * 9 / 20);
        packed.atlas->AddSprite(sprite);
        x += recipe.width + kGap;
        rowHeight = std::max(rowHeight, recipe.height);
    }
    packed.height = y + rowHeight + kGap;
    return packed;
}

std::map<std::string, Packed, std::less<>>& Atlases() {
    static std::map<std::string, Packed, std::less<>> atlases = [] {
        std::map<std::string, Packed, std::less<>> made;
        for (const PictureAtlas& entry : PictureCatalog::Atlases()) {
            made[entry.Path] = Pack(entry);
        }
        return made;
    }();
    return atlases;
}

}  // namespace

void ScreenArt::Install() {
    for (const auto& [path, packed] : Atlases()) {
        engine::ui::SpritePictures::Add(packed.atlas);
    }
}

std::shared_ptr<engine::ui::UIAtlas> ScreenArt::Find(std::string_view path) {
    auto found = Atlases().find(path);
    return found == Atlases().end() ? nullptr : found->second.atlas;
}

bool ScreenArt::DrawPictures(const std::filesystem::path& folder, std::string* error) {
    for (const PictureAtlas& entry : PictureCatalog::Atlases()) {
        const Packed& packed = Atlases().at(entry.Path);
        const auto paint = [&entry, &packed](SDL_Surface& surface) {
            for (const PictureRecipe& recipe : entry.Pictures) {
                const engine::ui::SpriteData* box = packed.atlas->GetSprite(recipe.name);
                PicturePainter::Paint(&surface, box->x, box->y, recipe);
            }
        };
        if (!engine::ui::sdl::WritePicture(folder / entry.TexturePath, kAtlasWidth, packed.height, paint,
                                           error)) {
            return false;
        }
    }
    engine::Resources::AddRoot(folder);
    return true;
}

}  // namespace kx::art
